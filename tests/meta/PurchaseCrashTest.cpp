/*
 * The test kills a buying process at random checkpoints and checks that the following start leaves
 * each paid order granted once. A child process runs a PlayerSession on two store files, one for
 * the game's records and one for the sandbox's orders, and may die in the middle of a purchase.
 * The parent then opens a session on the same files, whose constructor delivers what was left
 * over. Both files live through all the rounds, so the totals add up from round to round.
 */
#include <optional>
#include <random>

#include "KillableChild.h"
#include "PurchaseTestSupport.h"
#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/EventListener.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/PurchaseService.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataTestSupport.h"

namespace escape {
namespace {

using testing::kBundle;
// A purchase passes seven checkpoints: one after payment, four bag changes, the success event and
// one after the poll. The range of kill points below is built on that number.
constexpr int kPurchasesPerSession = 3;
constexpr std::string_view kNextOrderKey = "SandboxStore.nextOrder";

// One run of the app on the two store files: start-up (the ledger's and the store's deliveries), then some
// purchases of the bundle. The process kills itself at checkpoint kill_at: after the store took the money,
// at each bag change of a grant, after the grant before the store is told, and after each purchase.
class PlayerSession {
 public:
  PlayerSession(const TemporaryStoreFolder& game_folder, const TemporaryStoreFolder& store_folder,
                int kill_at)
      : game_(game_folder.File()), orders_(store_folder.File()), sandbox_(orders_), kill_point_(kill_at) {
    PrefsStorageManager::Bind(game_);
    ConfigManager::Reset();
    ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
    ConfigManager::Initialized();
    GameDirectPurchaseRef::Instance().Init();
    GameStoreRef::Instance().Init();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    // Both listeners are in place before the service starts, so grants delivered during start-up
    // pass through the checkpoints too.
    listener_.AddListen<GameBag::PropCountChangeEvent>(
        [this](const GameBag::PropCountChangeEvent&) { Check(); });
    listener_.AddListen<IAPBuySuccessEvent>([this](const IAPBuySuccessEvent&) { Check(); });
    service_.emplace(sandbox_, feedback_);
    // The ledger's paid orders are delivered first; the store's own updates come with the poll.
    service_->DeliverUnfinished();
    service_->RefreshPrices();
    sandbox_.Poll();
  }
  // The parent builds one session after another in a single process, so the static state has to
  // go. The listener goes first because its callbacks use this object, and the preferences are
  // unbound while game_ still exists.
  ~PlayerSession() {
    listener_.Dispose();
    service_.reset();
    SingletonRegistry::ResetAll();
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  void Purchase() {
    // _exit ends the process at once, without destructors, so a purchase that cannot start is not
    // mistaken for a normal end.
    if (!service_->BuyProduct(*GameStoreRef::Instance().GetStoreDataById(kBundle)) ||
        !sandbox_.Answer(platform::SandboxAnswer::Buy)) {
      ::_exit(3);
    }
    // The money is taken, but the service has not heard of it until the poll below.
    Check();
    sandbox_.Poll();
    Check();
  }

  // Order numbers start at 1, so a next number of 4 means three orders. Each order here is
  // answered with Buy before a checkpoint can stop the process, so orders and payments are equal
  // in number.
  int PaidOrders() const { return orders_.GetInt(kNextOrderKey, 1) - 1; }
  std::size_t UnfinishedOrders() const { return sandbox_.UnfinishedTransactionIds().size(); }

 private:
  void Check() { kill_point_.Pass(); }

  // The stores are declared before sandbox_, which is built on orders_, and so outlive it.
  platform::PreferenceStore game_;
  platform::PreferenceStore orders_;
  platform::SandboxStore sandbox_;
  testing::RecordingFeedback feedback_;
  std::optional<PurchaseService> service_;
  EventListener listener_;
  testing::KillPoint kill_point_;
};

TEST(PurchaseCrashTest, APurchaseKilledAnywhereBetweenPaymentAndGrantIsGrantedExactlyOnce) {
  TemporaryStoreFolder game_folder;
  TemporaryStoreFolder store_folder;
  std::mt19937 random(20261227);
  // 3 * 7 + 8 = 29, so the draw is from 0 to 29. A draw beyond the last checkpoint reached lets
  // the child finish its purchases.
  std::uniform_int_distribution<int> kill_point(0, kPurchasesPerSession * 7 + 8);
  platform::Log::SetEnabled(false);
  int killed = 0;
  for (int round = 0; round < 30; ++round) {
    const int kill_at = kill_point(random);
    const testing::ChildEnd end = testing::RunKillableChild([&] {
      PlayerSession session(game_folder, store_folder, kill_at);
      for (int i = 0; i < kPurchasesPerSession; ++i) {
        session.Purchase();
      }
    });
    ASSERT_NE(end, testing::ChildEnd::Failed);
    killed += end == testing::ChildEnd::Killed ? 1 : 0;

    // -1 lies outside the drawn range, so this session runs to its end. It closes with the round,
    // before the next child opens the files.
    PlayerSession restarted(game_folder, store_folder, -1);
    const int paid = restarted.PaidOrders();
    // With five paid orders the bag must hold 5000 coins and 5 UFO. A lost grant would leave less,
    // a repeated one more.
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 1000 * paid) << "round " << round;
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::UFO), paid) << "round " << round;
    EXPECT_EQ(restarted.UnfinishedOrders(), 0u) << "round " << round;
  }
  platform::Log::SetEnabled(true);
  // Guards against a pass in which most children simply finished and little was tested.
  EXPECT_GT(killed, 20);
}

}  // namespace
}  // namespace escape
