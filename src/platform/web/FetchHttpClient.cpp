/*
 * Sends HTTP requests through emscripten_fetch and holds each answer until Poll. Start files a
 * request under a new number in requests_; Finish turns the ended fetch into a result in
 * finished_, and Poll matches the two by number and runs the callback. Cancel removes the request,
 * so a result left in finished_ is passed over. Progress is the exception: it is reported as the
 * browser delivers it, without waiting for Poll.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace yr {
namespace {

constexpr const char* kFileScheme = "file://";

// A fetch carries the client and the request's number in its user data; a cancelled one,
// no client: closing a fetch in flight calls its error handler, which then only lets go.
struct Tag {
    FetchHttpClient* client;
    int id;
};

// Closes a fetch still in flight without an answer reaching anyone.
void Abandon(emscripten_fetch_t* fetch) {
    static_cast<Tag*>(fetch->userData)->client = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttpClient::~FetchHttpClient() {
    // Callbacks still waiting are dropped unrun. A null fetch means the answer is already in, or
    // came from a file.
    for (auto& [id, request] : requests_)
        if (request.fetch) Abandon(request.fetch);
}

int FetchHttpClient::PostForm(const std::string& url, const FormFields& fields, HttpCallback done) {
    return Start(url, "POST", EncodeForm(fields), std::move(done), {});
}

int FetchHttpClient::Get(const std::string& url, HttpCallback done, HttpProgress progress) {
    return Start(url, "GET", {}, std::move(done), std::move(progress));
}

int FetchHttpClient::Start(const std::string& url, const char* method, std::string body,
                           HttpCallback done, HttpProgress progress) {
    // Numbers aren't reused, so a late result can't reach a newer request.
    const int id = next_++;
    if (url.rfind(kFileScheme, 0) == 0) {  // answered at the next poll, as a request would be
        std::ifstream in(url.substr(std::strlen(kFileScheme)), std::ios::binary);
        HttpResult result;
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            result.ok = true;
            result.status = 200;
            result.body = bytes.str();
        } else {
            result.error = "no such file: " + url;
        }
        requests_[id] = Request{std::move(done), std::move(progress), {}, nullptr};
        finished_.push_back({id, std::move(result)});
        return id;
    }
    Request& request = requests_[id];
    request.done = std::move(done);
    request.progress = std::move(progress);
    request.body = std::move(body);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init call zeroed the struct, so leaving the last byte alone keeps the name terminated.
    std::strncpy(attr.requestMethod, method, sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &FetchHttpClient::Succeeded;
    attr.onerror = &FetchHttpClient::Failed;
    attr.onprogress = &FetchHttpClient::Progressed;
    // Belongs to the fetch: freed in Finish, or in Failed once abandoned.
    attr.userData = new Tag{this, id};
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                               nullptr};
    if (std::strcmp(method, "POST") == 0) {
        attr.requestHeaders = kFormHeaders;
        // Points into the request in the map, whose entries don't move when others are added.
        attr.requestData = request.body.data();
        attr.requestDataSize = request.body.size();
    }
    request.fetch = emscripten_fetch(&attr, url.c_str());
    return id;
}

void FetchHttpClient::Succeeded(emscripten_fetch_t* fetch) {
    static_cast<Tag*>(fetch->userData)->client->Finish(fetch, true);
}

void FetchHttpClient::Failed(emscripten_fetch_t* fetch) {
    auto* tag = static_cast<Tag*>(fetch->userData);
    if (!tag->client) {  // abandoned: its closing is under way
        delete tag;
        return;
    }
    tag->client->Finish(fetch, false);
}

void FetchHttpClient::Progressed(emscripten_fetch_t* fetch) {
    auto* tag = static_cast<Tag*>(fetch->userData);
    if (!tag->client) return;
    auto it = tag->client->requests_.find(tag->id);
    if (it != tag->client->requests_.end() && it->second.progress)
        it->second.progress(fetch->dataOffset + fetch->numBytes, fetch->totalBytes);
}

void FetchHttpClient::Finish(emscripten_fetch_t* fetch, bool answered) {
    auto* tag = static_cast<Tag*>(fetch->userData);
    const int id = tag->id;
    delete tag;
    HttpResult result;
    result.status = fetch->status;
    // An answer outside 200 to 299 is a failure and its body is not kept; 404 gives "status 404
    // Not Found", or just "status 404" without a text.
    result.ok = answered && fetch->status >= 200 && fetch->status < 300;
    if (result.ok) {
        result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    } else if (fetch->status == 0) {
        result.error = "no answer";
    } else {
        result.error = std::string("status ") + std::to_string(fetch->status) +
                       (fetch->statusText[0] ? std::string(" ") + fetch->statusText : "");
    }
    // Frees the fetch and its data, so the body and status text are copied out above.
    emscripten_fetch_close(fetch);
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    // Keeps Cancel and the destructor from closing it again.
    it->second.fetch = nullptr;
    finished_.push_back({id, std::move(result)});
}

void FetchHttpClient::Cancel(int request) {
    auto it = requests_.find(request);
    if (it == requests_.end()) return;
    emscripten_fetch_t* fetch = it->second.fetch;
    // The fetch pointer was copied out first, as erasing ends the request that held it.
    requests_.erase(it);
    if (fetch) Abandon(fetch);
}

void FetchHttpClient::Poll() {
    // A callback may start or cancel requests: only what was finished before it runs now.
    std::deque<Finished> ready;
    ready.swap(finished_);
    for (Finished& f : ready) {
        // An earlier callback in this same round may have cancelled it.
        auto it = requests_.find(f.id);
        if (it == requests_.end()) continue;  // cancelled
        // Taken out and erased before the call, so the callback can change requests_ freely, and
        // cancelling its own number does nothing.
        HttpCallback done = std::move(it->second.done);
        requests_.erase(it);
        if (done) done(f.result);
    }
}

}  // namespace yr
