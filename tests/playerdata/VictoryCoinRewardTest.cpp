/*
 * Checks that the coins of a won level survive a killed process and are not paid twice. RaiseLevel
 * raises the level and notes the coins as due, Pay settles them from the screen, and PayDue pays
 * what is left after a restart. A kill is played by dropping the GameDataManager instance while
 * keeping the store, so just what was saved carries over.
 */
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "framework/ConstGroups.h"
#include "platform/core/Log.h"
#include "playerdata/GameUser.h"
#include "playerdata/VictoryCoinReward.h"

namespace escape {
namespace {

constexpr int kReward = 20;

class VictoryCoinRewardTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // The reward is a global value, so it is put back in TearDown to keep the fixed 20 out of
    // other tests.
    saved_reward_ = common_const::LevelCoinsGet;
    common_const::LevelCoinsGet = kReward;
  }
  void TearDown() override {
    common_const::LevelCoinsGet = saved_reward_;
    PlayerDataTest::TearDown();
  }
  // A killed process started again on the same store: what is still due is paid as the records are read.
  static void RestartAfterKill() {
    GameDataManager::ResetInstance();
    Start();
    VictoryCoinReward::PayDue();
  }
  static int Coins() { return DB::GameBag().GetPropCount(PropType::Money); }

  int saved_reward_ = 0;
};

// With a reward of 20, a doubled payment gives 40 and must leave nothing due, not another 20. With
// two wins and one payment of 20, the unpaid win still adds its 20, so the total is 40.
TEST_F(VictoryCoinRewardTest, AWonLevelsCoinsArePaidExactlyOnceWhereverTheProcessIsKilled) {
  struct Case {
    std::string name;
    // What the run does after the win before it is killed: pay nothing, the reward, or the doubled reward.
    std::vector<int> paid_on_screen;
    int wins = 1;
    int coins_after_restart;
  };
  const std::vector<Case> cases = {
      {"killed before the screen pays", {}, 1, kReward},
      {"killed after the reward is taken", {kReward}, 1, kReward},
      {"killed after the doubled reward is taken", {2 * kReward}, 1, 2 * kReward},
      {"two wins whose screens never paid", {}, 2, 2 * kReward},
      {"two wins, the second screen paid", {kReward}, 2, 2 * kReward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_.DeleteAll();
    // Starts from the emptied store, so each case begins with a new player at level 1 and no
    // coins.
    RestartAfterKill();
    for (int won = 1; won <= c.wins; ++won) {
      VictoryCoinReward::RaiseLevel(won);
    }
    for (int count : c.paid_on_screen) {
      VictoryCoinReward::Pay(count);
    }
    RestartAfterKill();
    EXPECT_EQ(DB::GameUser().Level(), c.wins + 1);
    EXPECT_EQ(Coins(), c.coins_after_restart);
    EXPECT_EQ(DB::GameUser().DueLevelCoins(), 0);
    // A second restart must change nothing, which shows that the first one also saved the due
    // amount as settled.
    RestartAfterKill();
    EXPECT_EQ(Coins(), c.coins_after_restart);
  }
}

TEST_F(VictoryCoinRewardTest, DueCoinsBelowZeroAreClearedWithoutTakingCoins) {
  DB::GameBag().SetPropCount(PropType::Money, 70);
  DB::GameUser().SetDueLevelCoins(-50);
  // The capture has to be open before the restart, since the warning is logged while the due coins
  // are handled.
  platform::ScopedLogCapture capture;
  RestartAfterKill();
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(DB::GameUser().DueLevelCoins(), 0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "due coins"));
}

}  // namespace
}  // namespace escape
