#include <optional>
#include <random>

#include "KillableChild.h"
#include "PassTestBed.h"
#include "PurchaseTestSupport.h"
#include "framework/EventListener.h"
#include "framework/EventSender.h"
#include "meta/PurchaseService.h"
#include "meta/pigbank/PigBankManager.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"
#include "playerdata/GameBag.h"
#include "playerdata/PigBank.h"
#include "playerdata/PlayerDataTestSupport.h"

namespace escape {
namespace {

// The free rewards of the shipped track's levels 0 to 5, claimed at once: 430 coins, two StationPlus, two
// Rainbow, one UFO and unlimited energy, five changes of the bag.
constexpr int kClaimedCoins = 430;
constexpr int kClaimedLevel = 5;
constexpr int kPiggyPayout = 1500;  // an empty bank pays out its minimum
constexpr std::string_view kNextOrderKey = "SandboxStore.nextOrder";

// One run of the app on the two store files with the pass running at level 5: the start-up (which delivers
// owed orders), then the claim of every free reward so far and a purchase of the piggy offer. The process
// kills itself at checkpoint kill_at: at each bag change and after each step.
class PlayerSession {
 public:
  PlayerSession(const TemporaryStoreFolder& game_folder, const TemporaryStoreFolder& store_folder,
                int kill_at)
      : game_(game_folder.File()), orders_(store_folder.File()), sandbox_(orders_), kill_point_(kill_at) {
    PrefsStorageManager::Bind(game_);
    testing::LoadShippedConfiguration();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    DB::GameUser().SetLevel(20);
    clock_.Set("20260105100000");
    BattlePass::SetClock(&clock_);
    testing::StartPassScheduler();
    if (DB::ActivityCenter().HomeBattlePass().Level == 0) {
      DB::ActivityCenter().ChangeHomeBattlePass([](BattlePassData& pass) { pass.Level = kClaimedLevel; });
    }
    RewardManager::SetPigBankPurchase(&PigBankManager::Instance());
    listener_.AddListen<GameBag::PropCountChangeEvent>(
        [this](const GameBag::PropCountChangeEvent&) { Check(); });
    service_.emplace(sandbox_, feedback_);
    service_->DeliverUnfinished();
    service_->RefreshPrices();
    sandbox_.Poll();
  }
  ~PlayerSession() {
    listener_.Dispose();
    service_.reset();
    BattlePass::SetClock(nullptr);
    RewardManager::SetPigBankPurchase(nullptr);
    SingletonRegistry::ResetAll();
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  void Play() {
    BattlePass& pass = HomeBattlePass::Instance();
    pass.GetAllReward(pass.GetAllCanGetReward());
    Check();
    if (!service_->BuyProduct(*PigBankManager::Instance().StoreData()) ||
        !sandbox_.Answer(platform::SandboxAnswer::Buy)) {
      ::_exit(3);
    }
    Check();
    sandbox_.Poll();
    Check();
  }

  int PaidOrders() const { return orders_.GetInt(kNextOrderKey, 1) - 1; }
  static bool IsClaimed() {
    const std::vector<int>& got = DB::ActivityCenter().HomeBattlePass().FreeGotRewards;
    return std::find(got.begin(), got.end(), kClaimedLevel) != got.end();
  }

 private:
  void Check() { kill_point_.Pass(); }

  platform::Engine engine_;
  platform::PreferenceStore game_;
  platform::PreferenceStore orders_;
  platform::SandboxStore sandbox_;
  testing::PassClock clock_;
  testing::RecordingFeedback feedback_;
  std::optional<PurchaseService> service_;
  EventListener listener_;
  testing::KillPoint kill_point_;
};

TEST(MetaClaimCrashTest, APassClaimAndAPiggyPayoutKilledAnywhereAreEachGrantedExactlyOnce) {
  TemporaryStoreFolder game_folder;
  TemporaryStoreFolder store_folder;
  std::mt19937 random(20261228);
  std::uniform_int_distribution<int> kill_point(0, 3);
  platform::Log::SetEnabled(false);
  int killed = 0;
  for (int round = 0; round < 24; ++round) {
    // The first rounds kill the claim at each of its bag changes and after it; later ones the payouts.
    const int kill_at = round < 5 ? round : kill_point(random);
    const testing::ChildEnd end = testing::RunKillableChild([&] {
      PlayerSession session(game_folder, store_folder, kill_at);
      session.Play();
    });
    ASSERT_NE(end, testing::ChildEnd::Failed);
    killed += end == testing::ChildEnd::Killed ? 1 : 0;

    PlayerSession restarted(game_folder, store_folder, -1);
    const int claimed = PlayerSession::IsClaimed() ? 1 : 0;
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money),
              kClaimedCoins * claimed + kPiggyPayout * restarted.PaidOrders())
        << "round " << round;
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::UFO), claimed) << "round " << round;
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Rainbow), 2 * claimed) << "round " << round;
    EXPECT_EQ(DB::PigBank().Gold(), 0) << "round " << round;
  }
  platform::Log::SetEnabled(true);
  EXPECT_GT(killed, 18);
}

}  // namespace
}  // namespace escape
