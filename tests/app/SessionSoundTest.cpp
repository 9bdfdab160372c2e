// Without a sound device a real run must not keep what it would have played: the recording
// stand-in grew by about 5 MB a game day. Tests and scripts keep a record, a bounded one.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "harness/GameHarness.h"
#include "platform/AudioBackend.h"
#include "platform/Services.h"

namespace yr::test {
namespace {

TEST(SessionSoundTest, ARealRunWithoutASoundDeviceRecordsNothing) {
    const std::string root = MakeTempDir("yarrowen-sound");
    for (bool fakeClocks : {true, false}) {
        SCOPED_TRACE(fakeClocks ? "script or test" : "real run");
        SessionConfig config;
        config.contentDir = YARROWEN_TEST_CONTENT_DIR;
        config.dataDir = root + "/data";
        config.configDir = root + "/config";
        config.fakeClocks = fakeClocks;
        config.memoryPrefs = true;
        GameSession session(config);
        session.Start();
        session.Step(2);
        EXPECT_EQ(dynamic_cast<RecordingAudioBackend*>(&Services::Audio()) != nullptr, fakeClocks);
    }
    std::filesystem::remove_all(root);
}

TEST(SessionSoundTest, TheRecordKeepsOnlyTheLatestRequests) {
    RecordingAudioBackend record;
    for (int i = 0; i < 3000; ++i) record.PlayOneShot("coin" + std::to_string(i), 1.0f, 1.0f);
    ASSERT_EQ(record.plays.size(), RecordingAudioBackend::kKept);
    EXPECT_EQ(record.plays.back().clip, "coin2999");
    EXPECT_EQ(record.plays.front().clip, "coin" + std::to_string(3000 - record.kKept));
}

}  // namespace
}  // namespace yr::test
