/*
 * Tests what the game sends out and what it pays or keeps in return: daily statistics packets,
 * feedback, promo codes, reminders and notices. A test's content folder points the game at a form
 * server running in the test's own process, so both ends can be watched. A packet is first staged
 * in the save, then posted, and cleared when the server accepts it. The server answers in real
 * time on other threads while the game moves by stepped frames; StepUntil joins the two.
 * Statistics tests must answer the sharing question first, or nothing is staged.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/DateText.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "helpers/LocalServer.h"
#include "platform/Content.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/LocalNotifications.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"
#include "shell/ShellKeys.h"
#include "shell/UIScreen.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"
#include "telemetry/TelemetryKeys.h"

namespace yr {
namespace {

// A form server on 127.0.0.1 that keeps each post's fields in the order they came.
class FormServer {
  public:
    // These are atomic because the test sets and reads them while a server thread is inside Take.
    std::atomic<int> status{200};
    std::atomic<int> delaySeconds{0};
    std::atomic<int> arrived{0};  // posts received, counted before the delay

    std::string Url() const { return server_.Url("/form"); }
    size_t Count() {
        std::lock_guard lock(mutex_);
        return posts_.size();
    }
    // Returns a copy made under the lock, so it stays valid when more posts arrive. An index not
    // yet received throws.
    std::vector<std::pair<std::string, std::string>> Post(size_t i) {
        std::lock_guard lock(mutex_);
        return posts_.at(i);
    }

  private:
    // Runs on a server thread. The body a=1&b=x+y becomes (a, 1), (b, x y), since a plus stands
    // for a space. A post shows in arrived at once but in posts_ only after the delay, which lets
    // a test catch a request still waiting for its answer.
    void Take(const httplib::Request& request, httplib::Response& response) {
        ++arrived;
        if (delaySeconds > 0) std::this_thread::sleep_for(std::chrono::seconds(delaySeconds));
        std::vector<std::pair<std::string, std::string>> fields;
        const std::string& body = request.body;
        size_t start = 0;
        // With <= the piece after a final & is read too; an empty body gives one pair of empty
        // strings.
        while (start <= body.size()) {
            size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            std::string pair = body.substr(start, end - start);
            size_t eq = pair.find('=');
            // In a piece without an equals sign eq is npos and eq + 1 wraps to 0, so the word
            // comes out as both name and value.
            fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                                httplib::detail::decode_url(pair.substr(eq + 1), true));
            start = end + 1;
        }
        {
            // Locked for the push alone and not during the sleep, so Count answers while a post is
            // being held back.
            std::lock_guard lock(mutex_);
            posts_.push_back(std::move(fields));
        }
        // Read after the delay: a status changed in the meantime applies to this answer.
        response.status = status;
    }

    std::mutex mutex_;
    std::vector<std::vector<std::pair<std::string, std::string>>> posts_;
    // Last, so that it stops before the posts it fills go.
    test::LocalServer server_{[this](httplib::Server& s) {
        s.Post("/form", [this](const httplib::Request& q, httplib::Response& r) { Take(q, r); });
    }};
};

// The test content with the telemetry settings pointing at `url`.
std::string ContentWith(const std::string& url, const std::string& codes = "") {
    std::string dir = test::MakeTempDir("telemetry-content");
    // Without the recursive option a folder's own files are copied, but not folders nested inside
    // it.
    for (const auto& entry : std::filesystem::directory_iterator(YARROWEN_TEST_CONTENT_DIR))
        std::filesystem::copy(entry.path(), dir + "/" + entry.path().filename().string());
    // The stream closes at the end of the statement, so the file is complete before a game reads
    // it. The order of the ids is the order of the posted fields, 14 in number.
    std::ofstream(dir + "/telemetry.json")
        << R"({"analyticsFormAddress": ")" << url << R"(", "feedbackFormAddress": ")" << url
        << R"(", "analyticsFormIDs": ["id", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8",)"
        << R"( "t9", "t10", "t11", "t12", "t13"]})";
    // Unless a test brings its own codes, there is one, GEMS7, worth 7 gems.
    std::ofstream(dir + "/promocodes.json")
        << (codes.empty()
                ? R"({"codes": [{"code": "GEMS7", "onTrigger": [{"call": "CurrencyController.AddGemsWithEffect", "args": [7]}]}]})"
                : codes);
    return dir;
}

// Plays frames until the predicate holds, giving the HTTP worker real time; false after `seconds`.
template <class F>
bool StepUntil(test::GameHarness& game, F done, double seconds = 20.0) {
    // The limit is in real time, because the answer does not hurry for game time. The predicate is
    // asked before the first frame, so one that already holds costs no step.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        game.Step(1);
        // A pause for the worker thread; without it the frames would race far ahead of the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Asks the screen itself and not its node, which is still active while it animates out. A node
// found by this name must carry a UIScreen.
bool IsOpen(test::GameHarness& game, const std::string& screen) {
    Node* node = game.GetScene().FindNode(screen);
    return node && node->GetComponent<UIScreen>()->IsOpen();
}

double Gems() {
    // The instance is looked up on each call, so the figure is right after a restart too.
    return CurrencyController::Instance()->currentGems;
}

class TelemetryTest : public ::testing::Test {
  protected:
    FormServer server;
    // Members are built in the order they are declared, and this one needs the server's address,
    // so it has to stay below it.
    std::string content = ContentWith(server.Url());
    // The game is a local of the test body and is gone by now, so nothing still reads the folder.
    void TearDown() override { std::filesystem::remove_all(content); }
    // These players answered the first start's question with "Share".
    void Share(test::GameHarness& game) {
        // One frame brings the question up; before that there is no button to click.
        game.Step(1);
        ASSERT_EQ(game.Run("click ShareStatsYesButton"), "");
    }

    // Stores a day start of yesterday and starts the game again on it.
    void StartOnTheNextDay(test::GameHarness& game) {
        game.Step(1);
        // Yesterday by the game's own clock, cut to its date below. Among the counters stored with
        // it only the 4 is not zero, so it can be recognised in the post.
        DateTime yesterday = game.DeviceClock().Now().AddSeconds(-86400);
        SaveManager::SetString(
            kDayStartKey,
            SaveDateTime({yesterday.year, yesterday.month, yesterday.day}) + ";0;0;0;0;0;0;0;4;0");
        game.Restart();
    }
};

TEST_F(TelemetryTest, ANewDayPostsItsPacketInFormOrderAndRetriesAfterAnError) {
    test::GameHarness game(content);
    Share(game);
    server.status = 500;
    // The server already refuses when the new day begins, so the first attempt is bound to fail.
    StartOnTheNextDay(game);
    ASSERT_TRUE(StepUntil(game, [&] { return server.Count() == 1; }));
    auto fields = server.Post(0);
    ASSERT_EQ(fields.size(), 14u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"id", "00000000-headless-device"}));
    for (size_t k = 1; k < 14; ++k) EXPECT_EQ(fields[k].first, "t" + std::to_string(k));
    // The posted date is day/month/year without leading zeros, built here from the same clock.
    DateTime y = game.DeviceClock().Now().AddSeconds(-86400);
    EXPECT_EQ(fields[1].second,
              std::to_string(y.day) + "/" + std::to_string(y.month) + "/" + std::to_string(y.year));
    EXPECT_EQ(fields[11].second, "4");  // the day reported, not the new count
    // The error answer keeps the packet, also across a restart, for the next try.
    game.Step(5);
    EXPECT_FALSE(SaveManager::GetString(kStagedAnalyticsKey, "").empty());
    server.status = 200;
    // One second past the interval, so that another try is due.
    game.Advance(AnalyticsTracker::kSendInterval + 1);
    ASSERT_TRUE(StepUntil(game, [&] { return server.Count() == 2; }));
    // The retry sends the stored packet itself, not one counted again.
    EXPECT_EQ(server.Post(1), fields);
    // The default x keeps a missing key from passing as a cleared one.
    ASSERT_TRUE(
        StepUntil(game, [&] { return SaveManager::GetString(kStagedAnalyticsKey, "x").empty(); }));
}

TEST_F(TelemetryTest, APacketNotPostedBeforeClosingIsPostedAtTheNextStart) {
    test::GameHarness game(content);
    Share(game);
    server.status = 500;
    game.Step(1);
    EXPECT_TRUE(SaveManager::HasKey(kDayStartKey));  // a first start opens its day too
    // Makes a packet of the current day without waiting for the date to change.
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    ASSERT_TRUE(StepUntil(game, [&] { return server.Count() == 1; }));
    // Frames for the game to take in the refusal before it is restarted.
    game.Step(5);
    server.status = 200;
    game.Restart();
    ASSERT_TRUE(StepUntil(game, [&] { return server.Count() == 2; }));
    EXPECT_EQ(server.Post(1), server.Post(0));
}

TEST_F(TelemetryTest, APacketPostedWhileTheGameQuitsIsNotPostedAgainAtTheNextStart) {
    test::GameHarness game(content);
    server.delaySeconds = 1;  // the answer comes while the game is quitting
    Share(game);
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    // Waits on arrived and not on Count, which would rise only after the delay, when there is
    // nothing left to interrupt.
    ASSERT_TRUE(StepUntil(game, [&] { return server.arrived == 1; }));
    game.Quit();
    game.Restart();
    EXPECT_EQ(SaveManager::GetString(kStagedAnalyticsKey, "x"), "") << "the answer was waited for";
    game.Step(120);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    game.Step(10);
    EXPECT_EQ(server.Count(), 1u);
}

TEST_F(TelemetryTest, AQuitWaitsOnlyABoundedTimeAndKeepsAPacketWithoutAnAnswer) {
    test::GameHarness game(content);
    server.delaySeconds = 4;  // longer than the quit waits
    Share(game);
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    ASSERT_TRUE(StepUntil(game, [&] { return server.arrived == 1; }));
    // The quit gives up before the four seconds are over, so the packet has no answer and must
    // still be staged at the next start.
    game.Quit();
    game.Restart();
    EXPECT_NE(SaveManager::GetString(kStagedAnalyticsKey, ""), "")
        << "posted again later: the server may see it twice, it never loses it";
}

TEST_F(TelemetryTest, ASlowServerHoldsUpNoFrame) {
    test::GameHarness game(content);
    Share(game);
    server.delaySeconds = 10;
    game.Step(1);
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    game.Step(120);  // two game seconds played while the answer is still to come
    EXPECT_FALSE(SaveManager::GetString(kStagedAnalyticsKey, "").empty());
    // The default limit of 20 seconds leaves room for the server's 10.
    ASSERT_TRUE(
        StepUntil(game, [&] { return SaveManager::GetString(kStagedAnalyticsKey, "x").empty(); }));
}

TEST_F(TelemetryTest, WithSharingOffNothingLeaves) {
    test::GameHarness game(content);
    Share(game);
    game.Step(1);
    ASSERT_EQ(game.Run("call OptionsMenu.Open"), "");
    // Sharing was on after Share, so this click turns it off.
    ASSERT_EQ(game.Run("click ShareStatsToggle"), "");
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    game.Step(200);
    // That nothing comes cannot be waited for, so the test gives a stray post some frames, some
    // real time and some frames more.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    game.Step(10);
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(SaveManager::GetString(kStagedAnalyticsKey, ""), "");
    // The default is 1, so a missing setting would not pass as switched off.
    EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 1), 0);
}

bool Shown(test::GameHarness& game, const std::string& name) {
    Node* node = game.GetScene().FindNode(name);
    // Counts parents too: a question inside a hidden node is not shown.
    return node && node->ActiveInHierarchy();
}

TEST_F(TelemetryTest, TheFirstStartAsksAndNothingLeavesBeforeTheAnswer) {
    test::GameHarness game(content);
    game.Step(1);
    EXPECT_TRUE(Shown(game, "ShareStatsQuestion"));
    // The default 9 is neither of the answers 0 and 1.
    EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 9), AnalyticsManager::kUnanswered);
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    game.Step(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    game.Step(10);
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(SaveManager::GetString(kStagedAnalyticsKey, ""), "");
    // Events are not even kept for later while the question stands open.
    EXPECT_TRUE(game.Find<AnalyticsManager>()->RecentEvents().empty());
    game.Restart();
    game.Step(1);
    EXPECT_TRUE(Shown(game, "ShareStatsQuestion")) << "asked again until answered";

    ASSERT_EQ(game.Run("click ShareStatsYesButton"), "");
    EXPECT_FALSE(Shown(game, "ShareStatsQuestion"));
    EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 9), 1);
    // The same call that staged nothing above now leads to a post: the answer makes the
    // difference.
    ASSERT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
    ASSERT_TRUE(StepUntil(game, [&] { return server.Count() == 1; }));
    game.Restart();
    game.Step(1);
    EXPECT_FALSE(Shown(game, "ShareStatsQuestion")) << "asked once";
}

TEST_F(TelemetryTest, BothAnswersAreAsEasyAndTheSwitchChangesTheAnswerLater) {
    test::GameHarness game(content);
    game.Step(1);
    Node* yes = game.GetScene().FindNode("ShareStatsYesButton");
    Node* no = game.GetScene().FindNode("ShareStatsNoButton");
    // Equal size and colour, so that neither answer is pushed on the player.
    EXPECT_EQ(yes->size, no->size);
    EXPECT_EQ(yes->GetComponent<Image>()->color, no->GetComponent<Image>()->color);
    ASSERT_EQ(game.Run("click ShareStatsNoButton"), "");
    EXPECT_FALSE(Shown(game, "ShareStatsQuestion"));
    EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 9), 0);
    ASSERT_EQ(game.Run("call OptionsMenu.Open"), "");
    auto* shareSwitch = game.GetScene().FindNode("ShareStatsSwitch")->GetComponent<Toggle>();
    EXPECT_FALSE(shareSwitch->IsOn());
    ASSERT_EQ(game.Run("click ShareStatsToggle"), "");
    EXPECT_TRUE(shareSwitch->IsOn());
    EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 9), 1);
}

TEST_F(TelemetryTest, ASaveFromBeforeTheQuestionKeepsItsSetting) {
    const struct {
        int storedChoice;  // -2: none stored, as before the question
        int expected;
    } cases[] = {{-2, 1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        test::GameHarness game(content);
        game.Step(1);
        // A stored currency makes this a save with progress, which the next start must not treat
        // as a new player's.
        SaveManager::SetString("CurrencyData", "500;10;500;500;0;0");
        SaveManager::Save();
        game.Prefs().DeleteKey(kShareStatisticsPref);
        // With -2 nothing is written, and the start is to settle on 1 without asking. A stored 0
        // or 1 stays as it is.
        if (c.storedChoice >= 0) game.Prefs().SetInt(kShareStatisticsPref, c.storedChoice);
        game.Prefs().Save();
        game.Restart();
        game.Step(1);
        EXPECT_EQ(game.Prefs().GetInt(kShareStatisticsPref, 9), c.expected) << c.storedChoice;
        EXPECT_FALSE(Shown(game, "ShareStatsQuestion")) << c.storedChoice;
    }
}

// Leaves the post on its way; the caller waits for the screen that tells the outcome.
void FillFeedback(test::GameHarness& game) {
    ASSERT_EQ(game.Run("call FeedbackMenu.OpenMainForm"), "");
    ASSERT_EQ(game.Run("click Star5"), "");
    // The signs &, = and %, the spaces and the letters beyond ASCII would split or garble the body
    // if they were not encoded.
    ASSERT_EQ(game.Run("type FeedbackComment a&b=c 100% ünïcode"), "");
    ASSERT_EQ(game.LabelText("FeedbackGems"), "20");
    ASSERT_EQ(game.Run("click FeedbackSubmit"), "");
}

// The rating reads as stars, not as switches: the star chosen and those before it lit.
TEST_F(TelemetryTest, TheRatingIsStarsLitUpToTheOneChosen) {
    test::GameHarness game(content);
    game.Step(1);
    ASSERT_EQ(game.Run("call FeedbackMenu.OpenMainForm"), "");
    ASSERT_EQ(game.Run("click Star4"), "");
    game.Step(2);
    for (int star = 1; star <= 5; ++star) {
        const Node* node = game.GetScene().FindNode("Star" + std::to_string(star));
        ASSERT_NE(node, nullptr) << star;
        const auto* toggle = node->GetComponent<Toggle>();
        ASSERT_NE(toggle, nullptr) << star;
        EXPECT_FALSE(toggle->drawnAsSwitch) << star;
        const auto* picture = node->GetComponent<Image>();
        ASSERT_NE(picture, nullptr) << star;
        // With star 4 chosen, stars 1 to 4 are lit and 5 is greyed.
        EXPECT_EQ(picture->greyed, star > 4) << star;
    }
}

TEST_F(TelemetryTest, FeedbackArrivesAsTypedAndPaysOnlyWhenAccepted) {
    test::GameHarness game(content);
    game.Step(1);
    // Payment is measured as a difference, so the test does not depend on the gems a new game
    // holds.
    const double before = Gems();
    FillFeedback(game);
    ASSERT_TRUE(StepUntil(game, [&] { return IsOpen(game, "FeedbackHighPraise"); }));
    // Safe to read without waiting: the server stores the fields before it answers, and the screen
    // opened on that answer.
    auto fields = server.Post(0);
    ASSERT_EQ(fields.size(), 3u);
    // Just the name of the first field is checked; the rating and the comment are compared with
    // their values.
    EXPECT_EQ(fields[0].first, "entry.510431346");
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"entry.1022167868", "5"}));
    EXPECT_EQ(fields[2],
              (std::pair<std::string, std::string>{"entry.1421991761", "a&b=c 100% ünïcode"}));
    EXPECT_EQ(Gems(), before + 20);
}

TEST(FeedbackOfflineTest, AServerThatIsDownPaysNothingAndKeepsTheForm) {
    std::string downUrl;
    {
        // The server runs only long enough to be given an address; at the end of the block it
        // stops, and the address is left with nobody listening.
        FormServer gone;
        downUrl = gone.Url();
    }
    std::string content = ContentWith(downUrl);
    {
        // The inner block ends the game before its content folder is removed.
        test::GameHarness game(content);
        game.Step(1);
        const double before = Gems();
        FillFeedback(game);
        ASSERT_TRUE(StepUntil(game, [&] { return IsOpen(game, "FeedbackFailDialogue"); }));
        EXPECT_EQ(Gems(), before);
        EXPECT_EQ(game.LabelText("FeedbackGems"), "20");  // rating and comment kept
        EXPECT_FALSE(IsOpen(game, "FeedbackHighPraise"));
    }
    std::filesystem::remove_all(content);
}

// The shipped content with the telemetry settings given.
std::string ShippedContentWith(const std::string& telemetry) {
    std::string dir = test::MakeTempDir("shipped-content");
    // The whole tree is copied first, since the settings written next must replace the shipped
    // file and not be overwritten by it.
    std::filesystem::copy(YARROWEN_SOURCE_CONTENT_DIR, dir,
                          std::filesystem::copy_options::recursive);
    std::ofstream(dir + "/telemetry.json") << telemetry;
    return dir;
}

TEST(FeedbackOfferTest, WithoutAFormAddressNeitherTheFormNorItsNoticeIsOffered) {
    struct Case {
        // Nothing is submitted in this test, so no server has to listen at the address.
        const char* telemetry;
        bool offered;
    } cases[] = {{"{}", false}, {R"({"feedbackFormAddress": "http://127.0.0.1:9/form"})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.telemetry);
        const std::string content = ShippedContentWith(c.telemetry);
        {
            test::GameHarness game(content);
            game.Step(2);
            Node* notice = game.GetScene().FindNode("Notice_feedback");
            // A notice that is absent and one that is hidden both count as not offered.
            EXPECT_EQ(notice && notice->ActiveSelf(), c.offered) << "the first start's notice";
            EXPECT_EQ(game.GetScene().FindNode("FeedbackButton") != nullptr, c.offered);
            // The call itself succeeds in both cases; without an address it simply opens no form.
            ASSERT_EQ(game.Run("call FeedbackMenu.OpenMainForm"), "");
            EXPECT_EQ(IsOpen(game, "FeedbackForm"), c.offered);
        }
        std::filesystem::remove_all(content);
    }
}

TEST_F(TelemetryTest, TheGemsOnOfferCountTheCommentsCharactersNotItsBytes) {
    test::GameHarness game(content);
    game.Step(1);
    ASSERT_EQ(game.Run("call FeedbackMenu.OpenMainForm"), "");
    ASSERT_EQ(game.Run("click Star3"), "");
    const struct {
        const char* comment;
        const char* gems;
    } cases[] = {{"üüü", "5"}, {"ü€𝄞ab", "5"}, {"üüüüüü", "20"}, {"abcdef", "20"}};
    // The offer rises from 5 to 20 gems between five and six characters. The second comment has 5
    // characters in 2 + 3 + 4 + 1 + 1 = 11 bytes and still earns 5; six times ü is 6 characters in
    // 12 bytes and earns 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        // The text is set directly, without key presses; the next frame brings the label up to
        // date.
        game.GetScene().FindNode("FeedbackComment")->GetComponent<TextInput>()->text = c.comment;
        game.Step(1);
        EXPECT_EQ(game.LabelText("FeedbackGems"), c.gems);
    }
}

TEST_F(TelemetryTest, APromoCodeRunsOnceAlsoAfterARestart) {
    test::GameHarness game(content);
    game.Step(1);
    const double before = Gems();
    // Opens the menu anew each time, as a player would. It checks only that the commands were
    // taken; whether the code paid is for the caller to see.
    auto redeem = [&] {
        ASSERT_EQ(game.Run("call CheatCodes.OpenCheatMenu"), "");
        ASSERT_EQ(game.Run("call CheatCodes.UpdateInput GEMS7"), "");
        ASSERT_EQ(game.Run("call CheatCodes.Submit"), "");
        game.Step(1);
    };
    redeem();
    EXPECT_EQ(Gems(), before + 7);
    struct Case {
        const char* input;
        const char* answer;
    };
    for (const Case& c :
         {Case{"GEMS7", "You have already activated this code!"},
          Case{"gems7", "Invalid code, please try again!"}, Case{"", "Please enter a code!"}}) {
        ASSERT_EQ(game.Run("call CheatCodes.OpenCheatMenu"), "");
        // The empty case types nothing, so it also shows that the code from the round before does
        // not linger in the input.
        if (*c.input)
            ASSERT_EQ(game.Run(std::string("call CheatCodes.UpdateInput ") + c.input), "");
        ASSERT_EQ(game.Run("call CheatCodes.Submit"), "");
        EXPECT_EQ(game.LabelText("CheatErrorPopupText"), c.answer);
    }
    game.Restart();
    game.Step(1);
    // The used code is remembered in what is stored, so the restarted game refuses it and the gems
    // stay at 7 above the start.
    redeem();
    EXPECT_EQ(game.LabelText("CheatErrorPopupText"), "You have already activated this code!");
    EXPECT_EQ(Gems(), before + 7);
}

TEST(PromoCodeContentTest, ACodeWithACommaNamesTheFileAndTheEntry) {
    std::string content = ContentWith("", R"({"codes": [{"code": "A,B"}]})");
    try {
        // Content is checked while the game is being built, so the constructor throws and the line
        // after it is not reached.
        test::GameHarness game(content);
        ADD_FAILURE() << "the game started";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("promocodes.json"), std::string::npos) << e.what();
        // Entries are named by their path from 0, so the first code is codes.0.
        EXPECT_NE(std::string(e.what()).find("codes.0"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(content);
}

TEST_F(TelemetryTest, PausingSchedulesTheBoardsRemindersAndResumingCancelsThem) {
    test::GameHarness game(content);
    game.Step(2);
    auto& reminders = dynamic_cast<RecordingLocalNotifications&>(LocalNotifications::Service());
    std::vector<Notification> expected;
    // The board's own list is made right before the pause, with no frame between, so the seconds
    // can be compared exactly.
    MergeManager::Instance()->CompileNotifications(expected);
    ASSERT_EQ(expected.front().title, "Shop full!");
    game.Pause();
    ASSERT_EQ(reminders.pending.size(), 2u);
    EXPECT_EQ(reminders.pending[0].title, "Shop full!");
    EXPECT_EQ(reminders.pending[0].seconds, expected.front().seconds);
    EXPECT_GE(reminders.pending[0].seconds, 300);
    EXPECT_EQ(reminders.pending[1].title, "Income Stopped!");
    game.Resume();
    // The reminders are looked at one frame after the game is back.
    game.Step(1);
    EXPECT_TRUE(reminders.pending.empty());
    // Switched off in the options, nothing is scheduled.
    game.Prefs().SetInt(kNotificationsEnabledPref, 0);
    game.Pause();
    EXPECT_TRUE(reminders.pending.empty());
}

TEST_F(TelemetryTest, ANoticeReachesTheBarOnceInTheLifeOfTheSave) {
    // The file has to be in place before the game is built, which reads its content then.
    std::ofstream(content + "/notices.json")
        << R"({"notices": [{"id": "vault", "title": "T", "body": "B", "button1": {"text": "Go"}}]})";
    test::GameHarness game(content);
    Share(game);
    game.Step(1);
    ASSERT_EQ(game.Run("call InGameNotifications.AddNotificationToBar vault"), "");
    EXPECT_EQ(SaveManager::GetString(kNotificationBarKey, ""), "vault");
    ASSERT_EQ(game.Run("click Notice_vault"), "");
    EXPECT_TRUE(IsOpen(game, "NoticePopup"));
    EXPECT_EQ(game.LabelText("NoticeTitle"), "T");
    ASSERT_EQ(game.Run("call InGameNotifications.ClearNotification vault"), "");
    // The notice has been used, so this second call is taken without an error but puts nothing on
    // the bar.
    ASSERT_EQ(game.Run("call InGameNotifications.AddNotificationToBar vault"), "");
    game.Restart();
    game.Step(1);
    // Here too the default x tells an emptied bar from a missing key.
    EXPECT_EQ(SaveManager::GetString(kNotificationBarKey, "x"), "");
    EXPECT_EQ(SaveManager::GetString(kUsedNotificationsKey, ""), "vault");
}

}  // namespace
}  // namespace yr
