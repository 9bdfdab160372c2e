/*
 * Tests sound effects, mute switches and music fades against an audio backend that records what it
 * is asked to play. Effects pass through a list that lets each key sound once per period, then a
 * clip and a pitch are drawn. The player's mute settings are saved, while temporary mutes act only
 * on the device and later give way to those settings again.
 */
#include "shell/AudioManager.h"

#include <gtest/gtest.h>

#include <map>

#include "harness/GameHarness.h"
#include "platform/AudioBackend.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "shell/SoundPlayer.h"

namespace yr::test {
namespace {

class AudioManagerTest : public ::testing::Test {
  protected:
    // Looked up on every call, so the tests can go on using it after a restart has replaced the
    // manager.
    AudioManager& Audio() { return *AudioManager::Instance(); }
    // The cast to a reference throws if the running service is not the recording backend, so a
    // wrong set-up cannot go unnoticed.
    RecordingAudioBackend& Device() {
        return dynamic_cast<RecordingAudioBackend&>(Services::Audio());
    }
    // The next clearing of the once-per-period list.
    void NextPeriod() { game.Advance(Audio().clearPeriod); }

    GameHarness game;
};

TEST_F(AudioManagerTest, EachKeySoundsOncePerPeriod) {
    Device().plays.clear();
    AudioManager::Play("coin", 0.125f);
    // Dropped because the key has already sounded in this period: the one recorded play keeps the
    // first volume, 0.125. An unknown key adds no play.
    AudioManager::Play("coin", 0.25f);
    AudioManager::Play("merge", 0.5f);
    AudioManager::Play("unknown", 1.0f);
    ASSERT_EQ(Device().plays.size(), 2u);
    EXPECT_EQ(Device().CountOf("coin_"), 1);
    EXPECT_EQ(Device().plays[0].volume, 0.125f);
    EXPECT_EQ(Device().CountOf("merge_"), 1);
    NextPeriod();
    AudioManager::Play("coin", 0.25f);
    EXPECT_EQ(Device().CountOf("coin_"), 2);
}

TEST_F(AudioManagerTest, ClipsAndPitchesAreDrawnFromTheirRanges) {
    std::map<std::string, int> picks;
    Device().plays.clear();
    for (int i = 0; i < 300; ++i) {
        // Emptying the list by hand lets both keys sound in each round without advancing the game
        // 300 times.
        Audio().playedThisPeriod.clear();
        Audio().PlayClip("merge", 0.5f);
        Audio().PlayClip("Click", 1.0f);
    }
    for (const auto& p : Device().plays) {
        ++picks[p.clip];
        if (p.clip == "click_0") {
            EXPECT_EQ(p.pitch, 1.0f);
        } else {
            EXPECT_GE(p.pitch, 0.95f);
            EXPECT_LE(p.pitch, 1.05f);
        }
    }
    EXPECT_EQ(picks["click_0"], 300);  // one clip: always that clip
    // With 300 even draws over three clips the standard deviation is about 8, so the limits lie
    // more than three deviations from 100 and a fair draw rarely fails.
    for (const char* clip : {"merge_0", "merge_1", "merge_2"}) {
        EXPECT_GT(picks[clip], 70) << clip;  // 100 expected of each
        EXPECT_LT(picks[clip], 130) << clip;
    }
}

TEST_F(AudioManagerTest, SoundsDoNotDrawFromTheGamesRandomNumbers) {
    Random::QueueValues({0.25f});
    AudioManager::Play("merge", 0.5f);
    EXPECT_EQ(Random::Queued(), 1u);
    // The value is still queued because the sound did not take it. It is cleared so that no later
    // draw receives it.
    Random::ClearQueue();
}

TEST_F(AudioManagerTest, MuteSwitchesAreKeptInThePreferences) {
    EXPECT_FALSE(Audio().Muted());
    EXPECT_FALSE(game.Prefs().HasKey("muted"));  // a first start stores nothing
    Audio().SetMuted(true);
    Audio().SetMusicMuted(true);
    EXPECT_EQ(game.Prefs().GetInt("muted"), 1);
    EXPECT_TRUE(Device().sfxMuted);
    EXPECT_TRUE(Device().musicMuted);

    Device().plays.clear();
    AudioManager::Play("coin", 1.0f);  // plays silently and still counts as played
    Audio().SetMuted(false);
    AudioManager::Play("coin", 1.0f);
    EXPECT_TRUE(Device().plays.empty());

    game.Restart();
    EXPECT_FALSE(Audio().Muted());
    EXPECT_TRUE(Audio().MusicMuted());
    EXPECT_TRUE(Device().musicMuted);
}

TEST_F(AudioManagerTest, TempMuteGivesBackTheEarlierStates) {
    Audio().SetMusicMuted(true);
    // Both device channels go silent, but the player's own settings stay as they were. That is why
    // lifting the mute frees the effects and leaves the music muted.
    Audio().TempMute(true);
    EXPECT_TRUE(Device().sfxMuted);
    EXPECT_TRUE(Device().musicMuted);
    Audio().TempMute(false);
    EXPECT_FALSE(Device().sfxMuted);
    EXPECT_TRUE(Device().musicMuted);
    EXPECT_FALSE(Audio().Muted());
    EXPECT_TRUE(Audio().MusicMuted());
    // The default of -1 comes back, so the temporary mute wrote nothing to the preferences.
    EXPECT_EQ(game.Prefs().GetInt("muted", -1), -1);

    // Ending the isolation restores the player's setting instead of simply switching effects on:
    // still silent if muted before, audible if not.
    Audio().SetMuted(true);
    Audio().IsolateSFX();
    Audio().ReEnableSFX();
    EXPECT_TRUE(Device().sfxMuted);
    Audio().SetMuted(false);
    Audio().IsolateSFX();
    EXPECT_TRUE(Device().sfxMuted);
    Audio().ReEnableSFX();
    EXPECT_FALSE(Device().sfxMuted);
}

TEST_F(AudioManagerTest, MusicStartsAndDipsForCelebrations) {
    game.Step(1);
    EXPECT_EQ(Device().music, "music_forge");
    const float start = Device().musicVolume;
    EXPECT_FLOAT_EQ(start, 0.6f);

    AudioManager::Fade(1.5f);
    game.Advance(0.3);
    EXPECT_EQ(Device().musicVolume, 0.0f);
    AudioManager::Fade(1.5f);  // a second dip returns to the volume from before the first
    game.Advance(1.7);         // out again from silence in 0.25 s, then 1.5 s of it
    EXPECT_EQ(Device().musicVolume, 0.0f);
    // Silence ended 1.75 seconds after the second dip began. This point is at 2.25 seconds,
    // halfway through a rise of about one second.
    game.Advance(0.55);
    EXPECT_NEAR(Device().musicVolume, start / 2, 0.05f);
    game.Advance(0.55);
    EXPECT_FLOAT_EQ(Device().musicVolume, start);

    // This fade goes to silence and stays there, taking about a second. The stored maximum keeps
    // the earlier volume.
    Audio().FadeMusic();
    EXPECT_FLOAT_EQ(Audio().maxMusicVolume, start);
    game.Advance(0.5);
    EXPECT_NEAR(Device().musicVolume, start / 2, 0.05f);
    game.Advance(0.6);
    EXPECT_EQ(Device().musicVolume, 0.0f);
}

TEST_F(AudioManagerTest, NothingSoundsWithoutAnEffectPlayerOrAService) {
    Audio().audioSource = nullptr;
    Device().plays.clear();
    AudioManager::Play("coin", 1.0f);
    Audio().TempMute(true);
    Audio().IsolateSFX();
    EXPECT_TRUE(Device().plays.empty());
    game.GetScene().Destroy(Audio().GetNode());
    game.Step(1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    // The static calls must accept that there is no manager; reaching the end of the test is the
    // check.
    AudioManager::Play("coin", 1.0f);
    AudioManager::Fade(1.0f);
}

}  // namespace
}  // namespace yr::test
