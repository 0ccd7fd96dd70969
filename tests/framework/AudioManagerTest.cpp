/*
 * Builds an AudioManager inside a test engine and checks which pooled source takes a sound, when a
 * play is dropped and what the music switch answers. The fixture binds an in-memory preference
 * store and initialises the DB, and MakeManager then adds the component, which is reached through
 * its singleton from there on. Time passes only when a test steps the engine. The last three tests
 * need no manager: they read the settings table from JSON and check its defaults and log messages.
 */
#include "framework/AudioManager.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFixtures.h"
#include "framework/AnimPlaySoundBehaviour.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/template/Resources.h"
#include "playerdata/DB.h"
#include "playerdata/UserSetting.h"

namespace escape {
namespace {

using testing::Required;

// The silent clip carries the same name as its table key, so a test can tell from a source which
// sound landed on it. The interval is the time in seconds during which a replay is blocked.
AudioInfo Entry(const std::string& clip, double interval = 0) {
  AudioInfo info;
  info.Clip = platform::AudioClip::Silent(clip, 1.0);
  info.interval = interval;
  return info;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    // The store is bound before the DB is initialised, so the settings have a place to live. The
    // destructor goes the other way round and resets the singletons while the store is still
    // bound.
    PrefsStorageManager::Bind(store_);
    DB::InitData();
  }
  ~AudioManagerTest() override {
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
  }

  // The shipped manager: placed in the scene with its pool and table, switched on by the settings.
  AudioManager& MakeManager(int pool_count) {
    AudioManagerSettings settings;
    settings.pool_count = pool_count;
    for (const char* key : {"a", "b", "c", "d"}) {
      settings.sound_table.emplace(key, Entry(key));
    }
    settings.sound_table.emplace("blocked", Entry("blocked", 0.5));
    settings.sound_table.emplace("theme", Entry("theme"));
    // The settings are moved into the component, so they must be complete by this line.
    engine_.CreateObject("AudioManager").AddComponent<AudioManager>(std::move(settings));
    AudioManager& manager = AudioManager::Instance();
    // Sounds and music start with the stored switch, which is on for a fresh store. With it off,
    // the plays in the tests below would be dropped.
    manager.InitData(DB::UserSetting().MusicAndSound());
    return manager;
  }

  // A null source or one without a clip gives an empty name, so a wrong pool state fails a
  // comparison instead of crashing the test.
  static std::string ClipOn(const platform::AudioSource* source) {
    return source != nullptr && source->Clip() ? source->Clip()->Name() : "";
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  // Before the engine: the sources still talk to the output while the engine goes.
  std::vector<std::string> calls_;
  platform::Engine engine_;
};

TEST_F(AudioManagerTest, InitMakesTheMusicSourceAndTheNamedPool) {
  AudioManager& manager = MakeManager(3);
  const platform::GameObject& object = manager.GetGameObject();
  EXPECT_EQ(object.Path(), "SingletonRoot/AudioManager");
  // One music source plus three pooled ones. Music is child 0, so pooled source i is child i + 1
  // and sound_2 is child 3.
  ASSERT_EQ(object.ChildCount(), 4u);
  EXPECT_EQ(object.Child(0)->Name(), "music");
  EXPECT_EQ(object.Child(3)->Name(), "sound_2");
  // An index of -1 means that no pooled source has been used yet.
  EXPECT_EQ(manager.CurrentPlayingIndex(), -1);
}

TEST_F(AudioManagerTest, SoundsTakeThePoolInTurnAndTheNewestTakesOverTheOldestSource) {
  AudioManager& manager = MakeManager(3);
  // The index moves on by one for a play and wraps at the pool size: a, b and c take 0, 1 and 2,
  // and d comes back to 0. Source 0 therefore counts two plays and has lost clip a, although a had
  // not ended.
  for (const char* key : {"a", "b", "c", "d"}) {
    manager.PlaySound(key);
  }
  EXPECT_EQ(manager.CurrentPlayingIndex(), 0);
  EXPECT_EQ(ClipOn(manager.PooledSource(0)), "d");
  EXPECT_EQ(Required(manager.PooledSource(0)).PlayCount(), 2);
  EXPECT_EQ(ClipOn(manager.PooledSource(1)), "b");
  EXPECT_EQ(ClipOn(manager.PooledSource(2)), "c");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Required(manager.PooledSource(i)).IsPlaying()) << i;
  }
}

TEST_F(AudioManagerTest, AnEntryInsideItsReplayIntervalPlaysOnceWithoutMovingThePool) {
  AudioManager& manager = MakeManager(3);
  manager.PlaySound("blocked");
  // The entry blocks replays for 0.5 seconds. At 0.3 the second play is dropped, and the index
  // must stay at 0 so that the dropped play does not use up a source.
  engine_.Step(0.3);
  manager.PlaySound("blocked");
  EXPECT_EQ(manager.CurrentPlayingIndex(), 0);
  EXPECT_EQ(Required(manager.PooledSource(0)).PlayCount(), 1);
  EXPECT_EQ(Required(manager.PooledSource(1)).PlayCount(), 0);

  // The block runs on real time, so a paused game does not keep it.
  engine_.GetClock().SetTimeScale(0);
  // 0.3 + 0.25 = 0.55 seconds of real time, just past the block, so this play goes through to
  // source 1.
  engine_.Step(0.25);
  manager.PlaySound("blocked");
  EXPECT_EQ(manager.CurrentPlayingIndex(), 1);
  EXPECT_EQ(ClipOn(manager.PooledSource(1)), "blocked");
}

TEST_F(AudioManagerTest, SwitchedOffUnknownOrPoollessSoundsAreIgnored) {
  AudioManager& manager = MakeManager(2);
  manager.PlaySound("missing");
  // An unknown key and a switched-off sound both return before the index moves, so the first real
  // play below still gets source 0.
  manager.SetSound(false);
  manager.PlaySound("a");
  EXPECT_EQ(manager.CurrentPlayingIndex(), -1);
  manager.SetSound(true);
  manager.PlaySound("a");
  EXPECT_EQ(manager.CurrentPlayingIndex(), 0);
  // A second manager needs the first singleton gone. The step gives the engine a turn to drop the
  // old object, and the DB is initialised again because MakeManager reads the stored setting.
  SingletonRegistry::ResetAll();
  engine_.Step(0.1);
  DB::InitData();

  AudioManager& poolless = MakeManager(0);
  poolless.PlaySound("a");
  // Without pooled sources there is nothing to take in turn, so the play is dropped and the index
  // stays at -1.
  EXPECT_EQ(poolless.CurrentPlayingIndex(), -1);
}

// The answer of SetMusic is true when music was really resumed or paused, not when the switch
// merely changed. The order of the calls matters, as the state carries over from one to the next.
TEST_F(AudioManagerTest, SetMusicAnswersWhetherItResumedOrPaused) {
  AudioManager& manager = MakeManager(1);
  DB::UserSetting().SetMusicAndSound(false);
  manager.InitData(DB::UserSetting().MusicAndSound());
  EXPECT_FALSE(manager.IsSoundOpen());
  EXPECT_FALSE(manager.SetMusic(false, true));  // unchanged
  EXPECT_FALSE(manager.SetMusic(true, true));   // on, but no music key yet
  // IsMusicPlay reports the switch: it is true here although no music has been started.
  EXPECT_TRUE(manager.IsMusicPlay());
  EXPECT_FALSE(manager.SetMusic(false, false));  // off without playing
  EXPECT_FALSE(manager.IsMusicPlay());

  manager.PlayMusic("theme");  // music off: nothing is remembered
  EXPECT_EQ(manager.MusicKey(), "");
  // The false answer proves that the earlier PlayMusic left no key behind, since a remembered key
  // would have been resumed here.
  EXPECT_FALSE(manager.SetMusic(true, true));

  manager.PlayMusic("theme");
  EXPECT_TRUE(Required(manager.MusicSource()).IsPlaying());
  EXPECT_TRUE(Required(manager.MusicSource()).Loop());
  // Switching off pauses the source but keeps the key, so the next switch-on can resume the theme
  // without another PlayMusic.
  EXPECT_TRUE(manager.SetMusic(false, true));
  EXPECT_FALSE(Required(manager.MusicSource()).IsPlaying());
  EXPECT_TRUE(manager.SetMusic(true, true));
  EXPECT_TRUE(Required(manager.MusicSource()).IsPlaying());

  manager.PlayMusic("not in the table");
  // The key is remembered even when the table has no entry for it.
  EXPECT_EQ(manager.MusicKey(), "not in the table");
  manager.StopPlayMusic();
  // Unlike the switch, StopPlayMusic forgets the key, so there is nothing left to resume.
  EXPECT_EQ(manager.MusicKey(), "");
  EXPECT_FALSE(Required(manager.MusicSource()).IsPlaying());
}

TEST_F(AudioManagerTest, StopAllSoundStopsPoolAndLoopsButNotTheMusic) {
  AudioManager& manager = MakeManager(2);
  manager.PlayMusic("theme");
  manager.PlaySound("a");
  platform::AudioSource& loop = manager.GetLoopAudioSource("engine_hum");
  // The name identifies a loop source: asking again returns the same one and does not create a
  // second child.
  EXPECT_EQ(&manager.GetLoopAudioSource("engine_hum"), &loop);
  EXPECT_EQ(loop.GetGameObject().Name(), "engine_hum");
  manager.PlayInfo(platform::AudioClip::Silent("hum", 0.5), loop, 0.4, true, 0);

  // Three kinds of source are playing at this point. Pooled and loop sources stop; the music has
  // its own stop call and goes on.
  manager.StopAllSound();
  EXPECT_FALSE(Required(manager.PooledSource(0)).IsPlaying());
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_TRUE(Required(manager.MusicSource()).IsPlaying());
}

TEST_F(AudioManagerTest, ADelayedSoundReachesTheSpeakerAfterItsDelay) {
  // The recording output is put in before the manager is made and writes its calls into calls_, so
  // the test sees what reaches the speaker and not just the state of a source.
  engine_.GetDevice().GetAudio().SetOutput(std::make_unique<platform::testing::RecordingAudioOutput>(calls_));
  AudioManager& manager = MakeManager(2);
  manager.PlaySound("a", 0.1);
  // With a delay of 0.1, nothing may start at 0.05; the next step brings the time to 0.11 and the
  // sound starts.
  engine_.Step(0.05);
  EXPECT_TRUE(calls_.empty());
  engine_.Step(0.06);
  EXPECT_EQ(calls_, (std::vector<std::string>{"start 1 a"}));
}

TEST_F(AudioManagerTest, AnAnimationEventPlaysItsSound) {
  AudioManager& manager = MakeManager(2);
  // The behaviour gets a key but no manager, so it has to find the manager through the singleton.
  // MakeManager must therefore run first.
  engine_.CreateObject("Chest").AddComponent<AnimPlaySoundBehaviour>("c")->PlaySound1();
  EXPECT_EQ(ClipOn(manager.PooledSource(0)), "c");
}

TEST(AudioManagerSettingsTest, TheShippedTableHoldsEverySoundTheGamePlaysWithItsClip) {
  // This test reads the real content folder, so it also fails when a listed sound is removed or
  // renamed there.
  const std::filesystem::path resources = std::filesystem::path(ESCAPE_CONTENT_DIR) / "resources";
  platform::ScopedLogCapture capture;
  const std::optional<nlohmann::ordered_json> json =
      platform::Resources(resources).LoadSettings("Settings/AudioManager");
  ASSERT_TRUE(json.has_value());
  platform::AudioClipLibrary clips(resources / "Audio");
  const AudioManagerSettings settings = AudioManagerSettings::FromJson(*json, clips, "Settings/AudioManager");
  EXPECT_GT(settings.pool_count, 0);
  for (const char* key : {"sound_button", "HoleClick", "HoleClickInvalid", "HoleClear", "GloveItem",
                          "SlotFall", "LevelVictory", "LevelFailed", "CoinGet", "ShopBuy", "PassLock",
                          "PassProgressFull", "PiggyBank_Pop", "PiggyBank_PassLevelReward", "PigBankBoom"}) {
    const auto found = settings.sound_table.find(key);
    // These two are asserts because the next lines dereference the entry and its clip.
    ASSERT_NE(found, settings.sound_table.end()) << key;
    ASSERT_NE(found->second.Clip, nullptr) << key;
    EXPECT_GT(found->second.Clip->LengthSeconds(), 0.0) << key;
  }
  // The streamed part is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(capture.Sink().Entries().empty()) << capture.Sink().Entries().front().message;
}

TEST(AudioManagerSettingsTest, WithoutTheShippedAssetThereIsNoPool) {
  platform::ScopedLogCapture capture;
  const AudioManagerSettings settings = AudioManagerSettings::LoadShipped("/nonexistent");
  // A missing asset is logged and gives usable empty settings, which leads to a manager without a
  // pool.
  EXPECT_EQ(settings.pool_count, 0);
  EXPECT_TRUE(settings.sound_table.empty());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Settings/AudioManager: missing"));
}

TEST(AudioManagerSettingsTest, BadEntriesAreLeftOutWithAWarning) {
  platform::AudioClipLibrary clips("/nonexistent");
  platform::ScopedLogCapture capture;
  const AudioManagerSettings settings = AudioManagerSettings::FromJson(
      nlohmann::ordered_json::parse(
          R"({"poolCount": 2.5, "sounds": {"a": {"tip": 3}, "b": {"clip": "b", "volume": 7}}})"),
      clips, "test");
  // 2.5 is not a whole number, so the count falls back to 0 with an error. Entry a has no clip
  // text and is dropped, while b stays in the table: its clip cannot be loaded and is null, and
  // its volume of 7 comes back as 1.0.
  EXPECT_EQ(settings.pool_count, 0);
  EXPECT_FALSE(settings.sound_table.contains("a"));
  ASSERT_TRUE(settings.sound_table.contains("b"));
  EXPECT_EQ(settings.sound_table.at("b").Clip, nullptr);
  EXPECT_EQ(settings.sound_table.at("b").Volume, 1.0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"poolCount\" must be a whole number"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "sound \"a\" has no text \"clip\""));
}

}  // namespace
}  // namespace escape
