#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ConstGroups.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/TimerManager.h"
#include "levelscene/flow/EscapeGameEntrance.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "levelscene/screens/EntranceLevelExits.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/DB.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

constexpr double kFrame = 1.0 / 60;

// Writes every call of the transitions into one journal; the door's reload and minimum time are held open
// until the test lets them go.
class RecordingLevelFlow final : public ILevelFlowStage, public ILevelFlowSurroundings {
 public:
  explicit RecordingLevelFlow(std::vector<std::string>& journal) : journal_(journal) {}

  void EnsureGameComponentsLoaded() override { Note("components"); }
  // Suspends for two frames between its two notes, so a transition that failed to await the HUD
  // would journal the load before "hud adapted".
  platform::Task OpenHud() override {
    Note("hud open");
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    Note("hud adapted");
  }
  void CloseHud() override { Note("hud close"); }
  bool LoadLevel(const FinalLoadedLevelConfig& config) override {
    // Set even when the load is about to report failure, so the failing path still finds a level
    // controller and has something to destroy.
    has_level_ = true;
    Note("load " + std::to_string(config.Level) + " shape " + std::to_string(config.GameLevelCfg.ShapeId));
    return level_loads_;
  }
  void StartLevel() override { Note("start"); }
  bool HasLevelController() const override { return has_level_; }
  void DestroyLevel() override {
    has_level_ = false;
    Note("destroy");
  }
  void OpenPropUnlock(int prop_id) override { Note("prop unlock " + std::to_string(prop_id)); }
  void OpenFeatureUnlock(int feature_id) override { Note("feature unlock " + std::to_string(feature_id)); }

  // Opening and closing the shell change this answer, which lets the tests see that a standing
  // home is not opened a second time.
  bool HasHomeShell() const override { return has_home_; }
  void OpenHomeShell() override {
    has_home_ = true;
    Note("home open");
  }
  void CloseHomeShell() override {
    has_home_ = false;
    Note("home close");
  }
  void OpenLoadingDoor() override { Note("door open"); }
  platform::Task WaitReloadConfig() override {
    // The flag is checked again as frames pass, so a test can hold the transition here and release
    // it by setting the flag.
    co_await platform::WaitUntil([this] { return reload_done_; });
    Note("reload done");
  }
  platform::Task OpenTheDoor() override {
    co_await platform::WaitUntil([this] { return door_may_close_; });
    Note("door closed");
  }
  bool HasStamina() const override { return has_stamina_; }
  void ReportLevelStart(const FinalLoadedLevelConfig& config) override {
    Note("Level_Start " + std::to_string(config.Level));
  }

  // The defaults describe an unhindered run: no home on screen, stamina available, both waits
  // passing and the level loading. Tests change them directly before or during a transition.
  bool has_home_ = false;
  bool has_stamina_ = true;
  bool reload_done_ = true;
  bool door_may_close_ = true;
  bool level_loads_ = true;

 private:
  void Note(std::string text) { journal_.push_back(std::move(text)); }

  std::vector<std::string>& journal_;
  bool has_level_ = false;
};

class EscapeGameEntranceTest : public ::testing::Test {
 protected:
  EscapeGameEntranceTest() {
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    // Player level 3 leads through the fixed set {3} to the row with shape 30, so "load 3 shape
    // 30" in a journal proves that the whole lookup worked.
    DB::GameUser().SetLevel(3);
    GameLevelData row;
    row.ShapeId = 30;
    levels_.InsertOrAssign(3, row);
    stages_.InsertOrAssign(1, GameLevelLoopStage{});
    fixed_.InsertOrAssign(3, GameFixedLevelData{.LevelSets = {3}, .is_difficult = 0, .is_superdifficult = 0});
    LevelConfigLogicLoader::Instance().InitData(LevelChoiceTables{fixed_, levels_, stages_, labels_});
    // The unlock tables are global. They are saved for the destructor and emptied here, so that
    // real unlock levels cannot add journal entries or delay the started callback.
    saved_prop_unlocks_ = common_const::PropUnlockLevel;
    saved_feature_unlocks_ = common_const::GameplayUnlocked;
    common_const::PropUnlockLevel.Clear();
    common_const::GameplayUnlocked.Clear();
    entrance().Wire(flow_, flow_);
  }
  ~EscapeGameEntranceTest() override {
    common_const::PropUnlockLevel = saved_prop_unlocks_;
    common_const::GameplayUnlocked = saved_feature_unlocks_;
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
  }

  static EscapeGameEntrance& entrance() { return EscapeGameEntrance::Instance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine_.Step(kFrame);
    }
  }
  // Rounds to the nearest whole frame, so 0.25 seconds is 15 frames and 0.1 is 6. Without the
  // added half, a product just below a whole number would lose a frame.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  std::vector<std::string> TakeJournal() { return std::exchange(journal_, {}); }

  platform::Engine engine_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  std::vector<std::string> journal_;
  // Holds a reference to the journal, which therefore has to be declared before it.
  RecordingLevelFlow flow_{journal_};
  OrderedIntMap<GameFixedLevelData> fixed_;
  OrderedIntMap<GameLevelData> levels_;
  OrderedIntMap<GameLevelLoopStage> stages_;
  OrderedIntMap<TypeLabelLevelData> labels_;
  OrderedIntMap<int> saved_prop_unlocks_;
  OrderedIntMap<int> saved_feature_unlocks_;
};

TEST_F(EscapeGameEntranceTest, StartFromHomeRunsOnceInOrderAndClosesTheHomeShell) {
  // Home has to be standing for "home close" to appear, since the shell is closed only if there is
  // one.
  flow_.has_home_ = true;
  int started = 0;
  entrance().StartGame_FromMain([&] { ++started; });
  entrance().StartGame_FromMain([&] { ++started; });  // a second tap while the first runs
  EXPECT_TRUE(entrance().IsLoadingTaskRunning());
  Frames(10);
  // Home is closed only after the level has loaded, so a failed load can leave the player there.
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"components", "hud open", "hud adapted", "load 3 shape 30",
                                      "home close", "Level_Start 3", "start"}));
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(entrance().IsLoadingTaskRunning());

  // The refusal happens before any stage call, which is why even "components" is absent.
  flow_.has_stamina_ = false;
  entrance().StartGame_FromMain([&] { ++started; });
  Frames(10);
  EXPECT_TRUE(TakeJournal().empty()) << "no stamina: nothing happens";
}

TEST_F(EscapeGameEntranceTest, PropAndFeatureUnlocksOpenAQuarterSecondApartBeforeTheStartedCallback) {
  // Both unlock levels, 3 for prop 10 and 2 for feature 7, are within reach of the player's level
  // 3, so both are due at this start.
  common_const::PropUnlockLevel.InsertOrAssign(10, 3);
  common_const::GameplayUnlocked.InsertOrAssign(7, 2);
  bool started = false;
  entrance().StartGame_FromLv1Launch([&] { started = true; });
  Frames(4);
  // Taking the journal here also empties it, so the checks below see just the unlocks.
  ASSERT_EQ(TakeJournal().back(), "start");
  // 0.2 seconds is still short of the first quarter second. The next 0.1 passes it and opens the
  // prop, and a further 0.25 passes the half second and opens the feature.
  Seconds(0.2);
  EXPECT_TRUE(TakeJournal().empty());
  Seconds(0.1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"prop unlock 10"}));
  EXPECT_FALSE(started);
  Seconds(0.25);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"feature unlock 7"}));
  EXPECT_TRUE(started);
  // The stored value is the unlock level 3, not the prop id 10.
  EXPECT_EQ(DB::GameProcess().CurPropUnlockLv(), 3) << "the unlock is stored when it fires";
}

TEST_F(EscapeGameEntranceTest, RestartWaitsForTheReloadAndTheDoorAndSendsNoLevelStart) {
  entrance().StartGame_FromLv1Launch({});
  Frames(10);
  TakeJournal();
  // Both waits are held so that the work before the reload, between the two waits and after the
  // door can be checked separately.
  flow_.reload_done_ = false;
  flow_.door_may_close_ = false;
  entrance().RestartGame_FromPause();
  Frames(5);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door open", "destroy", "hud close"}));
  // Had this been accepted, "home open" would show up in the next journal.
  entrance().QuitGame_FromPause();  // dropped: a transition runs
  flow_.reload_done_ = true;
  Frames(5);
  // The level is loaded while the door wait is still held; just the start is left for after it.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"reload done", "components", "hud open", "hud adapted",
                                                     "load 3 shape 30"}));
  flow_.door_may_close_ = true;
  Frames(2);
  // No "Level_Start 3" comes before "start", unlike in a start from home or a next level.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door closed", "start"}));
  EXPECT_FALSE(entrance().IsLoadingTaskRunning());
}

// A level that does not load leaves home on screen (the stage told the player) and starts nothing.
TEST_F(EscapeGameEntranceTest, ALevelThatDoesNotLoadEndsAtHomeWithoutStarting) {
  flow_.level_loads_ = false;
  int started = 0;
  int failed = 0;
  entrance().StartGame_FromLv1Launch([&] { ++started; }, [&] { ++failed; });
  Frames(10);
  // The half-loaded level and the HUD are removed again, and home is opened because none was
  // standing.
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"components", "hud open", "hud adapted", "load 3 shape 30", "destroy",
                                      "hud close", "home open"}));
  EXPECT_EQ(started, 0);
  EXPECT_EQ(failed, 1);

  // Home now stands from the first failure, so it is neither closed nor opened again.
  entrance().StartGame_FromMain([&] { ++started; });
  Frames(10);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"components", "hud open", "hud adapted",
                                                     "load 3 shape 30", "destroy", "hud close"}));
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(entrance().IsLoadingTaskRunning());

  // A restart closes the standing home before it reloads, so a failure has to open it again. The
  // door wait still runs to its end on this path, and the flag is released with it.
  entrance().RestartGame_FromPause();
  Frames(10);
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"door open", "destroy", "hud close", "home close", "reload done",
                                      "components", "hud open", "hud adapted", "load 3 shape 30", "destroy",
                                      "hud close", "home open", "door closed"}));
}

TEST_F(EscapeGameEntranceTest, QuitOpensTheHomeShellOnceAndClosesTheHudAFrameLater) {
  entrance().StartGame_FromLv1Launch({});
  Frames(10);
  TakeJournal();
  entrance().QuitGame_FromVictory();
  // Checked before any frame is stepped: the level is gone and home is up within the call itself,
  // and the HUD follows one frame later.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"destroy", "home open"}));
  Frames(1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"hud close"}));

  // No level is loaded and home is already open, so closing the HUD is all that remains.
  entrance().QuitGame_FromFail();  // the home shell still stands
  Frames(2);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"hud close"}));
}

TEST_F(EscapeGameEntranceTest, NextLevelFromVictoryUnloadsAtOnceThenStarts) {
  entrance().StartGame_FromLv1Launch({});
  Frames(10);
  TakeJournal();
  DB::GameUser().SetLevel(3);
  entrance().StartNextGame_FromVictory({});
  // The old level and HUD go within the call, but the new HUD opens only once frames are stepped.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"destroy", "hud close", "components"}));
  Frames(10);
  EXPECT_EQ(TakeJournal().back(), "start");
}

// Two taps while a transition runs start one level, whichever transition it is; a dropped next-level request
// leaves the running transition's level standing.
TEST_F(EscapeGameEntranceTest, TwoTapsDuringATransitionStartOneLevel) {
  int started = 0;
  entrance().StartGame_FromLv1Launch([&] { ++started; });
  entrance().StartGame_FromMain([&] { ++started; });
  entrance().StartNextGame_FromVictory([&] { ++started; });
  Frames(10);
  const std::vector<std::string> journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "start"), 1);
  // The dropped next-level request must test the running flag before it unloads anything;
  // otherwise it would destroy the level that the first transition is setting up.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 0);
  EXPECT_EQ(started, 1);

  // With nothing running, the first call is accepted and unloads at once; the second finds the
  // flag set. That gives one "destroy" and brings started from 1 to 2.
  entrance().StartNextGame_FromVictory([&] { ++started; });
  entrance().StartNextGame_FromVictory([&] { ++started; });
  Frames(10);
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"destroy", "hud close", "components", "hud open", "hud adapted",
                                      "load 3 shape 30", "Level_Start 3", "start"}));
  EXPECT_EQ(started, 2);
}

TEST_F(EscapeGameEntranceTest, ATransitionDestroyedMidWayReleasesTheFlag) {
  // Keeps the restart suspended in its reload wait, so it cannot finish and clear the flag in the
  // normal way.
  flow_.reload_done_ = false;
  entrance().RestartGame_FromFail();
  Frames(2);
  ASSERT_TRUE(entrance().IsLoadingTaskRunning());
  // Resetting the timer manager destroys the suspended transition. The flag must be released on
  // that path too, or all later transitions would be dropped.
  TimerManager::ResetInstance();
  Frames(1);
  EXPECT_FALSE(entrance().IsLoadingTaskRunning());
}

TEST_F(EscapeGameEntranceTest, UnwiredTransitionsAreRefused) {
  // Without a stage the request must be refused before the running flag is set, since no
  // transition would follow to clear it.
  entrance().Unwire();
  entrance().StartGame_FromMain({});
  Frames(3);
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FALSE(entrance().IsLoadingTaskRunning());
}

TEST_F(EscapeGameEntranceTest, TheEndScreensQuitHomeThroughTheFlowAndStartALevelWhileThereIsNoHome) {
  // No home check has been set on the exits yet, so the first two quits below lead into a level
  // instead of to home.
  EntranceLevelExits exits;
  entrance().StartGame_FromMain({});
  Frames(10);
  TakeJournal();

  // Without a home, quitting after a victory acts as a next level: the level is destroyed at once
  // and another one starts.
  exits.QuitFromVictory();
  Frames(10);
  const std::vector<std::string> without_home = TakeJournal();
  EXPECT_EQ(without_home.front(), "destroy");
  EXPECT_NE(std::find(without_home.begin(), without_home.end(), "start"), without_home.end());
  EXPECT_EQ(std::find(without_home.begin(), without_home.end(), "home open"), without_home.end());

  // Quitting after a failure becomes a restart, recognisable by the door opening first.
  exits.QuitFromFail();
  Frames(10);
  const std::vector<std::string> restarted = TakeJournal();
  EXPECT_EQ(restarted.front(), "door open");
  EXPECT_NE(std::find(restarted.begin(), restarted.end(), "start"), restarted.end());

  // Once home is reported as available, a quit takes the real way home, with the same calls as
  // quitting through the entrance directly.
  exits.SetHomeAvailable([] { return true; });
  exits.QuitFromPause();
  Frames(10);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"destroy", "home open", "hud close"}));
}

}  // namespace
}  // namespace escape
