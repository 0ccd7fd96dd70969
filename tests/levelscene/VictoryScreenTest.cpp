/*
 * Checks the victory screen from the win to the exit: its progress bar, the single payment of the
 * coins, the doubling ad, and whether the player goes home or on to the next level.
 * VictoryTest::Win produces the win and returns the open screen; the tests then call its handlers
 * and answer the scripted ads by hand, since the exit waits for the interstitial's answer. The
 * last test needs no fixture: it pays the coins in a forked process, kills it and reads the store
 * from the parent.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "framework/CustomButton.h"
#include "levelscene/screens/GameVictoryUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/PlayerDataTestSupport.h"
#include "playerdata/VictoryCoinReward.h"

namespace escape::test {
namespace {

// Replaces the global unlock table for one scope. The destructor puts the old table back even when
// a failed ASSERT returns early, and copying is deleted because a second owner would restore it
// twice.
class GameplayUnlockedScope {
 public:
  explicit GameplayUnlockedScope(const std::vector<std::pair<int, int>>& unlocks)
      : saved_(common_const::GameplayUnlocked) {
    // The old table is already saved by the initializer list, so it can be emptied here.
    common_const::GameplayUnlocked.Clear();
    for (const auto& [feature, level] : unlocks) {
      common_const::GameplayUnlocked.InsertOrAssign(feature, level);
    }
  }
  ~GameplayUnlockedScope() { common_const::GameplayUnlocked = saved_; }
  GameplayUnlockedScope(const GameplayUnlockedScope&) = delete;
  GameplayUnlockedScope& operator=(const GameplayUnlockedScope&) = delete;

 private:
  OrderedIntMap<int> saved_;
};

TEST(GameVictoryUITest, TheProgressWalksToTheFirstFeatureNotYetReachedAndIsFullPastTheLast) {
  struct Case {
    std::vector<std::pair<int, int>> unlocks;
    int won_level;
    GameVictoryUI::FeatureProgress progress;
    double start;
    double target;
  };
  // Won level 15 lies between unlocks 10 and 20: the bar goes from (14 - 10) / 10 = 0.4 to (15 -
  // 10) / 10 = 0.5. Level 10 still walks to the feature at 10, from 0.9 to 1.0, and level 25 is
  // past the last one, so the bar stays full. The first case lists the features in reverse to show
  // that their order does not matter, and an empty table gives a full bar without dividing by
  // zero.
  const std::vector<Case> cases = {
      {{{2, 20}, {1, 10}}, 15, {2, 10, 20, 20}, 0.4, 0.5},
      {{{1, 10}, {2, 20}}, 25, {2, 20, 20, 20}, 1.0, 1.0},
      {{{1, 10}, {2, 20}}, 10, {1, 0, 10, 20}, 0.9, 1.0},
      {{{1, 10}, {2, 20}}, 1, {1, 0, 10, 20}, 0.0, 0.1},
      {{}, 7, {1, 0, 0, 0}, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("won level " + std::to_string(c.won_level));
    // Lives for one round of the loop, so the cases do not see each other's unlocks.
    const GameplayUnlockedScope scope(c.unlocks);
    const GameVictoryUI::FeatureProgress progress = GameVictoryUI::GetFeatureProgress(c.won_level);
    EXPECT_EQ(progress.Feature, c.progress.Feature);
    EXPECT_EQ(progress.First, c.progress.First);
    EXPECT_EQ(progress.End, c.progress.End);
    EXPECT_EQ(progress.LastBufLevel, c.progress.LastBufLevel);
    const auto [start, target] = GameVictoryUI::ProgressRange(progress, c.won_level);
    EXPECT_DOUBLE_EQ(start, c.start);
    EXPECT_DOUBLE_EQ(target, c.target);
  }
}

class VictoryTest : public EndScreensTest {
 protected:
  // The level won by a player at won_level, whose level the rules have raised; the victory screen open.
  GameVictoryUI& Win(int won_level) {
    // The stored level and the one the services report are set alike before the level starts.
    DB::GameUser().SetLevel(won_level);
    services_.player_level = won_level;
    Play(1);
    scene_->Controller().PerformSuccess(LevelSuccInfo{won_level, 0});
    VictoryCoinReward::RaiseLevel(won_level);
    // Gives the screen's opening delay time to pass. The returned reference is good only until the
    // screen is destroyed.
    Run(1.0);
    return Opened<GameVictoryUI>();
  }
  std::size_t Interstitials() const {
    std::size_t count = 0;
    // Rewarded ads and interstitials share one request list, so the rewarded ones are filtered
    // out.
    for (const ScriptedAds::Request& request : ads_.requests) {
      count += request.rewarded ? 0 : 1;
    }
    return count;
  }
};

TEST_F(VictoryTest, TheBarMovesFromTheWonLevelsStartToItsTarget) {
  const GameplayUnlockedScope scope({{1, 10}, {2, 20}});
  GameVictoryUI& victory = Win(15);
  Run(1.0);
  // Level 15 is halfway from 10 to 20, and the text must agree with the fill.
  EXPECT_DOUBLE_EQ(victory.bufProgressImg->FillAmount(), 0.5);
  EXPECT_EQ(victory.bufProgressText->Text(), "50%");
  EXPECT_EQ(victory.rewardValueText->Text(), "+" + std::to_string(common_const::LevelCoinsGet));
}

TEST_F(VictoryTest, TheRewardIsPaidOnceHoweverOftenItIsTapped) {
  SetCount(PropType::Money, 50);
  GameVictoryUI& victory = Win(5);
  victory.receiveBtn->ClickSelf();
  // Calling the handlers directly gets past whatever the button itself does about repeated clicks,
  // so the screen's own rule is tested: the plain and the ad path share one payment.
  victory.OnClickReceiveButton();
  victory.OnClickReceiveByAdButton();
  Run(2.0);
  EXPECT_EQ(Count(PropType::Money), 50 + common_const::LevelCoinsGet);
  EXPECT_EQ(victory._coinText->Text(), std::to_string(50 + common_const::LevelCoinsGet));
  EXPECT_EQ(Interstitials(), 1u);
  EXPECT_EQ(DB::GameUser().DueLevelCoins(), 0);
}

TEST_F(VictoryTest, TheDoubledRewardIsPaidOnceEvenWhenTheAdAnswersTwice) {
  SetCount(PropType::Money, 0);
  GameVictoryUI& victory = Win(common_const::DoubleCoinsUnlock + 1);
  ASSERT_TRUE(victory.receiveByAdBtn->GetGameObject().ActiveSelf());
  EXPECT_EQ(ads_.chances, std::vector<int>{static_cast<int>(RewardTriggerPlace::AdFreeGold)});
  victory.OnClickReceiveByAdButton();
  // While the ad runs neither button pays.
  victory.OnClickReceiveButton();
  victory.OnClickReceiveByAdButton();
  ASSERT_EQ(ads_.requests.size(), 1u);
  ads_.Answer(0, "succ");
  // The second answer must not pay again; the total stays at twice the level's coins instead of
  // growing further.
  ads_.Answer(0, "succ");
  Run(2.0);
  EXPECT_TRUE(victory.IsAdDoubleReward());
  EXPECT_EQ(Count(PropType::Money), 2 * common_const::LevelCoinsGet);
  EXPECT_EQ(DB::GameUser().DueLevelCoins(), 0);
}

TEST_F(VictoryTest, AFailedDoublingAdLeavesBothButtonsAsTheyWere) {
  SetCount(PropType::Money, 0);
  GameVictoryUI& victory = Win(common_const::DoubleCoinsUnlock + 1);
  victory.OnClickReceiveByAdButton();
  ads_.Answer(0, "fail");
  Run(0.5);
  EXPECT_EQ(Count(PropType::Money), 0);
  victory.OnClickReceiveByAdButton();
  // A second request proves that the first failure released the buttons, and the plain reward
  // after the second failure is paid once, undoubled.
  ASSERT_EQ(ads_.requests.size(), 2u);
  ads_.Answer(1, "fail");
  victory.OnClickReceiveButton();
  Run(2.0);
  EXPECT_EQ(Count(PropType::Money), common_const::LevelCoinsGet);
}

TEST_F(VictoryTest, TheDoubledButtonIsHiddenUntilItsUnlockLevel) {
  GameVictoryUI& victory = Win(common_const::DoubleCoinsUnlock - 1);
  EXPECT_FALSE(victory.receiveByAdBtn->GetGameObject().ActiveSelf());
  // The hidden button must not be counted as an ad chance either.
  EXPECT_TRUE(ads_.chances.empty());
}

TEST_F(VictoryTest, AWinAtTheLevelToMainGoesHomeEvenWithStamina) {
  GameVictoryUI& victory = Win(common_const::LevelToMain);
  // Set after the win so that a lack of stamina cannot be the reason for going home.
  SetCount(PropType::Energy, 5);
  victory.OnClickReceiveButton();
  Run(1.0);
  ASSERT_EQ(Interstitials(), 1u);
  EXPECT_EQ(ads_.requests.back().place, static_cast<int>(InterstitialPlace::AdNextInterstital));
  // A failed interstitial still lets the player leave; the ad must never hold up the exit.
  ads_.Answer(ads_.requests.size() - 1, "fail");
  // Read before the frame ends: the force-closed screen is destroyed then.
  EXPECT_TRUE(victory.ExitWillBackHome());
  Run(0.5);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"quit victory"});
  EXPECT_EQ(Open<GameVictoryUI>(), nullptr);
}

TEST_F(VictoryTest, AWinBelowTheLevelToMainGoesOnAndTheScreenStaysUntilTheNextLevelStarted) {
  // Keeps the won level, LevelToMain - 1, at 1 or more.
  ASSERT_GE(common_const::LevelToMain, 2);
  GameVictoryUI& victory = Win(common_const::LevelToMain - 1);
  victory.OnClickReceiveButton();
  Run(1.0);
  ads_.Answer(ads_.requests.size() - 1, "fail");
  Run(0.5);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"next level"});
  EXPECT_NE(Open<GameVictoryUI>(), nullptr);
  ASSERT_TRUE(exits_.started);
  // Stands in for the next level reporting its start. Until this call the screen has to stay open,
  // and afterwards the displayed level has caught up with the current one.
  exits_.started();
  Run(0.5);
  EXPECT_EQ(Open<GameVictoryUI>(), nullptr);
  EXPECT_EQ(DB::GameUser().GetCurrentUILevel(), DB::GameUser().GetCurrentLevel());
}

TEST_F(VictoryTest, WinListenersHearAtTheWinAndScreenListenersWhenTheScreenOpens) {
  std::vector<std::string> heard;
  End().AddLevelWonListener(
      [&heard](const LevelSuccInfo& info) { heard.push_back("won " + std::to_string(info.Level)); });
  End().AddVictoryScreenListener(
      [&heard](const LevelSuccInfo& info) { heard.push_back("screen " + std::to_string(info.Level)); });
  DB::GameUser().SetLevel(7);
  services_.player_level = 7;
  Play(1);
  scene_->Controller().PerformSuccess(LevelSuccInfo{7, 0});
  // No frame has run since PerformSuccess, so the win listener must have been called from within
  // it.
  EXPECT_EQ(heard, std::vector<std::string>{"won 7"}) << "the win is told before the screen's delay";
  Run(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"won 7", "screen 7"}));
}

// The coins of a victory are in the player's store after the process is killed right after the screen closed.
TEST(VictoryCrashTest, TheCoinsPaidSurviveAKillRightAfterTheScreenClosed) {
  TemporaryStoreFolder folder;
  platform::Log::SetEnabled(false);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child uses no assertions, because their failures would be recorded in its own memory and
  // never reach the parent. It ends with a different exit code for each step that fails.
  if (child == 0) {
    platform::PreferenceStore store(folder.File());
    // Declared before the scene, which is given a pointer to it.
    RecordingHudServices services;
    services.player_level = 5;
    LevelSceneFixture scene(1080, 1920, &services);
    PrefsStorageManager::Bind(store);
    ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
    ConfigManager::Initialized();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    DB::GameUser().SetLevel(5);
    DB::GameBag().SetPropCount(PropType::Money, 70);
    RecordingExits exits;
    ScriptedAds ads;
    scene.Preview().EndScreens().SetExits(&exits);
    scene.Preview().EndScreens().SetAds(&ads);
    if (!scene.Preview().ShowSampleLevel(1)) {
      ::_exit(3);
    }
    scene.Controller().PerformSuccess(LevelSuccInfo{5, 0});
    DB::GameUser().SetLevel(6);
    // 30 frames of 0.05 are 1.5 seconds, enough for the screen's delay.
    for (int frame = 0; frame < 30; ++frame) {
      scene.Step(0.05);
    }
    GameVictoryUI* victory =
        LayerController::Instance().GetGameObject().GetComponentInChildren<GameVictoryUI>();
    if (victory == nullptr) {
      ::_exit(4);
    }
    victory->OnClickReceiveButton();
    // Stops at the first ad request, so few frames pass between payment and kill.
    for (int frame = 0; frame < 30 && ads.requests.empty(); ++frame) {
      scene.Step(0.05);
    }
    if (ads.requests.empty()) {
      ::_exit(5);
    }
    ads.Answer(0, "fail");
    for (int frame = 0; frame < 3; ++frame) {
      scene.Step(0.05);
    }
    if (exits.calls.empty()) {
      ::_exit(6);
    }
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so coins that were
    // waiting to be written at shutdown would be lost.
    std::raise(SIGKILL);
    ::_exit(7);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  platform::Log::SetEnabled(true);
  // On a normal exit the message shows the child's code: 3 for a level that did not load, 4 for no
  // victory screen, 5 for no ad request, 6 for no exit. Otherwise it shows -1.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

  // Opened only after the child is dead, so the 70 coins and the reward can come only from what
  // was written to the file.
  platform::PreferenceStore store(folder.File());
  PrefsStorageManager::Bind(store);
  ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
  ConfigManager::Initialized();
  DB::InitData();
  GameDataManager::Instance().LoadLocalData();
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 70 + common_const::LevelCoinsGet);
  // Without a fixture the test has to clear the global state itself, and the store is a local that
  // must be unbound before it goes out of scope.
  SingletonRegistry::ResetAll();
  GameDataManager::ResetInstance();
  PrefsStorageManager::Unbind();
  EventSender::Reset();
  ConfigManager::Reset();
}

}  // namespace
}  // namespace escape::test
