/*
 * Tests sound playback on the engine's clock, the reading of WAV data and the clip library that
 * loads it from a folder. The playback tests move time only through Engine::Step, so no real
 * waiting is involved, and they observe the output through a recorder that appends each call to a
 * shared list. The file tests build their WAV bytes in memory, which lets them vary single header
 * values or cut the data short.
 */
#include "platform/audio/AudioSource.h"

#include "RecordingAudioOutput.h"
#include "ScopedTempFolder.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Every call creates a new object with its own source, so sources in one test do not share a
  // clip or a playing state. The engine keeps the object, and the reference is valid only while it
  // does.
  AudioSource& MakeSource(double clip_seconds) {
    AudioSource* source = engine_.CreateObject("speaker").AddComponent<AudioSource>();
    source->SetClip(AudioClip::Silent("Beep", clip_seconds));
    return *source;
  }

  // Before the engine: the sources still talk to the output while the engine goes.
  std::vector<std::string> calls_;
  Engine engine_;
};

TEST_F(AudioSourceTest, ASoundPlaysForItsClipsLengthSilentlyOrThroughTheOutput) {
  AudioSource& silent = MakeSource(0.25);
  silent.Play();
  EXPECT_TRUE(silent.IsPlaying());
  engine_.Step(0.2);
  EXPECT_TRUE(silent.IsPlaying());
  // 0.2 + 0.1 = 0.3 seconds have now passed, which is beyond the 0.25 of the clip.
  engine_.Step(0.1);
  EXPECT_FALSE(silent.IsPlaying());

  engine_.GetDevice().GetAudio().SetOutput(std::make_unique<testing::RecordingAudioOutput>(calls_));
  AudioSource& heard = MakeSource(1.0);
  heard.Play();
  heard.Pause();
  EXPECT_FALSE(heard.IsPlaying());
  heard.UnPause();
  heard.Stop();
  // UnPause resumes playback 1 instead of starting another, which is also why PlayCount stays at
  // 1.
  EXPECT_EQ(calls_, (std::vector<std::string>{"start 1 Beep", "pause 1", "resume 1", "stop 1"}));
  EXPECT_EQ(heard.PlayCount(), 1);
}

TEST_F(AudioSourceTest, ADelayedSoundStartsAfterItsDelayAndALoopKeepsPlaying) {
  engine_.GetDevice().GetAudio().SetOutput(std::make_unique<testing::RecordingAudioOutput>(calls_));
  AudioSource& delayed = MakeSource(0.5);
  delayed.PlayDelayed(0.1);
  // A source waiting for its delay already counts as playing, although the output hears nothing
  // until 0.05 + 0.06 = 0.11 seconds have passed the delay of 0.1.
  EXPECT_TRUE(delayed.IsPlaying());
  engine_.Step(0.05);
  EXPECT_TRUE(calls_.empty());
  engine_.Step(0.06);
  EXPECT_EQ(calls_, (std::vector<std::string>{"start 1 Beep"}));

  AudioSource& looping = MakeSource(0.2);
  looping.SetLoop(true);
  looping.Play();
  // Ten steps make one second, five times the length of the clip, so a source that did not loop
  // would have stopped long before.
  for (int i = 0; i < 10; ++i) {
    engine_.Step(0.1);
  }
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_LT(looping.Time(), 0.2);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  AudioSource* source = engine_.CreateObject("speaker").AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayCount(), 0);
}

// Builds a minimal PCM file. The samples are written as 16 bits whatever the bits argument says,
// since that value goes only into the header.
std::string Wav(std::uint16_t channels, std::uint16_t bits, std::uint32_t rate,
                const std::vector<std::int16_t>& samples) {
  // WAV numbers are little-endian, so the lowest byte comes first whatever the byte order of the
  // machine.
  const auto u32 = [](std::uint32_t v) {
    return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
  };
  const auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
  std::string data;
  for (const std::int16_t s : samples) {
    data += u16(static_cast<std::uint16_t>(s));
  }
  const std::string fmt =
      u16(1) + u16(channels) + u32(rate) + u32(rate * channels * 2) + u16(channels * 2) + u16(bits);
  const std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" +
                           u32(static_cast<std::uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WavReaderTest, ReadsSixteenBitPcmAndRefusesTheRest) {
  // 4000 samples at 8000 per second give the 0.5 seconds expected below.
  const auto clip = WavReader::Read("tone", Wav(1, 16, 8000, std::vector<std::int16_t>(4000, 7)), "tone.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.5);
  EXPECT_EQ(clip->Samples().front(), 7);

  ScopedLogCapture capture;
  EXPECT_EQ(WavReader::Read("x", "not audio", "a.wav"), nullptr);
  EXPECT_EQ(WavReader::Read("x", Wav(1, 8, 8000, {1, 2}), "b.wav"), nullptr);
  std::string truncated = Wav(1, 16, 8000, {1, 2, 3, 4});
  // The data chunk still announces 8 bytes for its four samples, but only 5 remain.
  truncated.resize(truncated.size() - 3);
  EXPECT_EQ(WavReader::Read("x", truncated, "c.wav"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sound c.wav: chunk runs past the end of the file"));
}

TEST(AudioClipLibraryTest, LoadsClipsOnceAndRefusesNamesOutsideItsFolder) {
  testing::ScopedTempFolder folder;
  std::ofstream(folder.Path() / "Beep.wav", std::ios::binary)
      << Wav(1, 16, 8000, std::vector<std::int16_t>(800, 1));
  AudioClipLibrary library(folder.Path());
  const auto clip = library.Load("Beep");
  ASSERT_NE(clip, nullptr);
  // Comparing the pointers shows that the second call returns the same clip and not an equal one
  // read again.
  EXPECT_EQ(library.Load("Beep"), clip);

  ScopedLogCapture capture;
  EXPECT_EQ(library.Load("../Beep"), nullptr);
  EXPECT_EQ(library.Load("Missing"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Missing.wav: missing"));
}

}  // namespace
}  // namespace platform
