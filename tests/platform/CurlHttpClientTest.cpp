/*
 * Runs CurlHttpClient against a server on this machine and against local files. Get and PostForm
 * take a callback, and the test then calls Poll until that callback has set a flag; GetNow and
 * PostNow wrap both steps. Failures arrive through the same callback, with ok false and a status
 * or an error text that tells why.
 */
#include "platform/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "helpers/LocalServer.h"

namespace yr {
namespace {

using test::LocalServer;

// Polls as the frame loop would until the request ends, at most a few seconds.
bool PollUntil(HttpClient& client, const bool& done, double seconds = 5.0) {
    // The flag is taken by reference, since the callback sets it while this loop runs; a copy
    // would stay false. The steady clock keeps the time limit right even when the system time is
    // changed.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done;
}

// Asks and polls until the answer comes; nothing when it never does.
std::optional<HttpResult> GetNow(HttpClient& client, const std::string& url) {
    // The callback writes to these locals, so after a timeout the client must not be polled again.
    // The tests stop at their ASSERT_TRUE in that case.
    bool done = false;
    HttpResult result;
    client.Get(url, [&](const HttpResult& r) {
        result = r;
        done = true;
    });
    if (!PollUntil(client, done)) return std::nullopt;
    return result;
}

std::optional<HttpResult> PostNow(HttpClient& client, const std::string& url,
                                  const FormFields& fields) {
    bool done = false;
    HttpResult result;
    client.PostForm(url, fields, [&](const HttpResult& r) {
        result = r;
        done = true;
    });
    if (!PollUntil(client, done)) return std::nullopt;
    return result;
}

TEST(HttpFormTest, EveryKeyAndValueIsEncoded) {
    // A space becomes a plus sign, and a letter outside ASCII is encoded byte by byte from its
    // UTF-8 form, so ü gives %C3%BC.
    EXPECT_EQ(HttpClient::EncodeForm({{"entry.1", "a&b=c 100% ünï"}, {"k k", "~x"}}),
              "entry.1=a%26b%3Dc+100%25+%C3%BCn%C3%AF&k+k=~x");
}

TEST(CurlHttpClientTest, PostsAFormThatArrivesDecodedInOrder) {
    std::vector<std::pair<std::string, std::string>> received;
    LocalServer server([&](httplib::Server& s) {
        s.Post("/form", [&](const httplib::Request& request, httplib::Response& response) {
            for (const auto& [key, value] : request.params) received.emplace_back(key, value);
            response.set_content("thanks", "text/plain");
        });
    });
    CurlHttpClient client;
    const auto result =
        PostNow(client, server.Url("/form"), {{"entry.2", "a&b=c 100% ünï"}, {"entry.1", "x"}});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->body, "thanks");
    ASSERT_EQ(received.size(), 2u);
    // The server library keeps the parameters sorted by key, so entry.1 comes first although it
    // was sent last.
    EXPECT_EQ(received[0].second + "|" + received[1].second, "x|a&b=c 100% ünï");  // sorted keys
}

TEST(CurlHttpClientTest, AnErrorStatusAndAServerThatIsDownAreFailures) {
    CurlHttpClient client;
    std::string downUrl;
    {
        // The server lives only in this block. After it nothing listens at downUrl, which makes
        // the second request fail to connect.
        LocalServer server([](httplib::Server& s) {
            s.Post("/form", [](const httplib::Request&, httplib::Response& response) {
                response.status = 500;
            });
        });
        downUrl = server.Url("/form");
        const auto result = PostNow(client, downUrl, {{"a", "1"}});
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->status, 500);
    }
    const auto result = PostNow(client, downUrl, {{"a", "1"}});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    // No HTTP answer came, so there is no status and the reason is in the error text.
    EXPECT_EQ(result->status, 0);
    EXPECT_FALSE(result->error.empty());
}

TEST(CurlHttpClientTest, AServerThatHoldsItsAnswerNeverHoldsUpAPoll) {
    std::promise<void> release;
    // Both requests may have a handler waiting at the same time, and a shared future lets one
    // set_value release them all.
    std::shared_future<void> released = release.get_future().share();
    LocalServer server([released](httplib::Server& s) {
        s.Get("/slow", [released](const httplib::Request&, httplib::Response& response) {
            released.wait();
            response.set_content("late", "text/plain");
        });
    });
    CurlHttpClient client;
    bool cancelledRan = false;
    int cancelled =
        client.Get(server.Url("/slow"), [&](const HttpResult&) { cancelledRan = true; });
    bool done = false;
    HttpResult result;
    client.Get(server.Url("/slow"), [&](const HttpResult& r) {
        result = r;
        done = true;
    });
    // Both requests ask for the same address, so the cancel must go by the number Get returned and
    // leave the second one running.
    client.Cancel(cancelled);
    // Frames go on while the server keeps its answer: each poll comes back without it.
    for (int frame = 0; frame < 20; ++frame) {
        // A Poll that waited for the answer would wait for something only this thread gives,
        // further down.
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // This must not be an ASSERT: leaving before set_value would keep the handler waiting, and the
    // server's destructor would wait for it in turn.
    EXPECT_FALSE(done);
    release.set_value();
    ASSERT_TRUE(PollUntil(client, done));
    EXPECT_EQ(result.body, "late");
    EXPECT_FALSE(cancelledRan);
}

TEST(CurlHttpClientTest, OnlyWebAndFileAddressesAreFetched) {
    CurlHttpClient client;
    const auto result = GetNow(client, "gopher://127.0.0.1/");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
}

// Local files are read by the client itself: their bytes, escapes in the name, and the same
// failures as for an answer from a server.
TEST(CurlHttpClientTest, LocalFilesArriveWholeOrFailWithTheReason) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("yarrowen-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char raw[] = "GIF89a\0\x01\x02 clip";
    // The text has a zero byte after GIF89a, where a C string would end, so the length comes from
    // the array without its closing zero: 14 bytes.
    const std::string bytes(raw, sizeof raw - 1);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(dir / "a clip.gif", std::ios::binary) << bytes;
    struct Case {
        std::string url;
        bool ok;
        std::string error;
    };
    const std::string base = "file://" + dir.string();
    const Case cases[] = {
        {base + "/a clip.gif", true, ""},
        {base + "/a%20clip.gif", true, ""},
        {"file://localhost" + dir.string() + "/a clip.gif", true, ""},
        {base + "/missing.gif", false, "Couldn't read a file:// file"},
        {base, false, "Couldn't read a file:// file"},  // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        CurlHttpClient client;
        const auto result = GetNow(client, c.url);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->ok, c.ok);
        EXPECT_EQ(result->error, c.error);
        if (c.ok) EXPECT_EQ(result->body, bytes);
    }
    // The last value is the size limit in bytes, and the clip's 14 exceed 8.
    CurlHttpClient small({10, 60, 8});
    const auto tooLarge = GetNow(small, base + "/a clip.gif");
    ASSERT_TRUE(tooLarge);
    EXPECT_FALSE(tooLarge->ok);
    EXPECT_EQ(tooLarge->error, "the answer is larger than 8 bytes");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yr
