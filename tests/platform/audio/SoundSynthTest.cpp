/*
 * Checks the generated sounds by measuring their samples: length, loudness, difference from one
 * another, and the loop of the music. It also checks the bytes of a clip encoded as a WAV file.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include "platform/audio/WavFile.h"

namespace yr {
namespace {

TEST(SoundSynthTest, EveryKeyHasItsOwnAudibleClip) {
    std::vector<PcmClip> clips;
    for (const auto& name : SoundSynth::ClipNames()) {
        SCOPED_TRACE(name);
        PcmClip clip = SoundSynth::Clip(name);
        EXPECT_GT(clip.Seconds(), 0.02);
        EXPECT_LT(clip.Seconds(), 1.5);
        // Peaks must lie above 8191 and at most at 26213.
        EXPECT_GT(clip.Peak(), 32767 / 4);
        EXPECT_LE(clip.Peak(), 32767 * 8 / 10);  // headroom: several may play at once
        // Compares with the clips gathered so far, so each pair is checked once.
        for (auto& other : clips) EXPECT_NE(clip.samples, other.samples);
        clips.push_back(clip);
    }
    EXPECT_EQ(clips.size(), 8u);
    EXPECT_TRUE(SoundSynth::Clip("Unknown").samples.empty());
}

TEST(SoundSynthTest, MusicIsAQuietLoopThatEndsWhereItBegins) {
    PcmClip music = SoundSynth::Music();
    EXPECT_GT(music.Seconds(), 10.0);
    EXPECT_LE(music.Peak(), 32767 * 31 / 100);
    EXPECT_LT(std::abs(music.samples.front() - music.samples.back()),
              2000);  // no click at the seam
}

TEST(SoundSynthTest, RepitchChangesLengthAndWavHeaderIsRight) {
    PcmClip clip = SoundSynth::Clip("coin");
    EXPECT_NEAR(SoundSynth::Repitch(clip, 2.0f).samples.size(), clip.samples.size() / 2.0, 2);
    EXPECT_EQ(SoundSynth::Repitch(clip, 1.0f).samples, clip.samples);
    std::vector<uint8_t> wav = WavFile::Encode(clip);
    // A header of 44 bytes, then two bytes for each sample. The assert stops the test before a
    // shorter result is indexed.
    ASSERT_EQ(wav.size(), 44 + clip.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // The sample rate starts at byte 24, lowest byte first.
    EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, SoundSynth::kRate);
}

}  // namespace
}  // namespace yr
