/*
 * Runs the store page against a sandbox shop, from the choice of rows to the delivery of what was
 * bought. The fixture builds a scene, loads the shipped tables and player data, and hands the
 * purchase service to the page through static setters. Tests then open the panel, read labels and
 * images by object path, or tap a buy button and let the sandbox answer. An answer takes effect
 * when the sandbox is polled, so Answer is followed by Poll before results are read.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaTestBed.h"
#include "PurchaseTestSupport.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "framework/RewardDataExtend.h"
#include "framework/ScreenTestScene.h"
#include "meta/PurchaseService.h"
#include "meta/store/GameStoreListManager.h"
#include "meta/store/IStorePassState.h"
#include "meta/store/StoreAdRoot.h"
#include "meta/store/StoreBlendItem.h"
#include "meta/store/StoreBlendItemsLayout.h"
#include "meta/store/StoreBlendRoot.h"
#include "meta/store/StoreBuyFlow.h"
#include "meta/store/StoreCountText.h"
#include "meta/store/StoreGoldRoot.h"
#include "meta/store/StorePanel.h"
#include "meta/store/StorePropRoot.h"
#include "meta/store/StoreScrollView.h"
#include "meta/ui/MetaComponentTypes.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {
namespace {

using platform::SandboxAnswer;
using testing::Live;

constexpr std::int64_t kStartUtcMilliseconds = 1767225600000;  // 2026-01-01T00:00:00Z

// Lets a test decide by a plain field whether the pass row is offered. The manager gets a pointer
// to it, so a change applies to the next GetInfos call.
class PassState final : public IStorePassState {
 public:
  bool IsOpenAndNotBought() const override { return open_and_not_bought; }
  bool open_and_not_bought = false;
};

// The shipped tables with a seventh coin pack of 100 coins.
class SevenCoinPacks final : public ITextAssetSource {
 public:
  // Passes the shipped text through and adds one row to each of two tables. Both rows are needed,
  // since the direct purchase finds its price row through StoreId 1207. An asset that could not be
  // loaded is returned as it came.
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override {
    std::optional<std::string> text = shipped_.LoadTextAsset(package, asset);
    if (!text) {
      return text;
    }
    if (asset == "GameStores") {
      Append(*text, R"("1207": {"Id": 1207, "GoogleProductId": "escape.coins.1207", "AppleProductId": "",)"
                    R"( "ProductType": 0, "UsDollor": 0.99})");
    } else if (asset == "GameDirectPurchase") {
      Append(*text, R"("1207": {"Id": 1207, "StoreId": 1207, "PurchaseType": 4, "Name": "Coins",)"
                    R"( "Discount": 0, "Items": "0:100", "IconRes": "StoreIcon/Coins1", "SaleFlag": "",)"
                    R"( "PurchasePoints": 5, "Decription": ""})");
    }
    return text;
  }

 private:
  // Inserts the row before the last closing brace, so {"1": {}} becomes {"1": {},"1207": {...}}.
  // The comma comes first, so the object must already hold a row. Text without a closing brace
  // makes insert throw std::out_of_range.
  static void Append(std::string& json, const std::string& row) { json.insert(json.rfind('}'), "," + row); }
  ContentFolderTextAssetSource shipped_{ESCAPE_CONTENT_DIR};
};

// Turns each row into text such as "3: 1201 1202", the number of the row type and then the store
// ids in order, so that a failed comparison prints readable lists.
std::vector<std::string> Describe(const std::vector<StoreListInfo>& rows) {
  std::vector<std::string> described;
  for (const StoreListInfo& row : rows) {
    std::string text = std::to_string(static_cast<int>(row.Type)) + ":";
    for (const auto& config : row.Configs) {
      text += " " + std::to_string(config->Stores().Id);
    }
    described.push_back(text);
  }
  return described;
}

class StorePageTest : public ::testing::Test {
 protected:
  // The order matters: the in-memory preferences are bound and the tables loaded before the player
  // data is initialised, and the shop and its service exist before the page is given pointers to
  // them.
  StorePageTest() {
    MetaComponentTypes::Register(scene_.registry);
    // The wall clock is tied to the engine's clock, so the time of day does not depend on the
    // machine that runs the test.
    scene_.engine.SetWallClock(
        std::make_unique<platform::ManualWallClock>(kStartUtcMilliseconds, 0, &scene_.engine.GetClock()));
    PrefsStorageManager::Bind(store_);
    testing::LoadShippedConfiguration();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    sandbox_.emplace(sandbox_orders_);
    service_.emplace(*sandbox_, feedback_);
    // The poll right after the request lets the sandbox hand over its products before a page can
    // ask for prices.
    service_->RefreshPrices();
    sandbox_->Poll();
    StoreBuyFlow::SetServices(&*service_, nullptr);
    StoreScrollView::SetLoader(&scene_.instantiator);
    GameStoreListManager::Instance().SetPassState(&pass_);
  }
  ~StorePageTest() override {
    // The panel goes first, and the zero-length step lets the engine finish destroying it while
    // the services it may use are still in place.
    if (panel_ != nullptr) {
      panel_->GetGameObject().Destroy();
      scene_.engine.Step(0);
    }
    // The page code holds plain pointers to the service and the loader, so they are cleared before
    // their targets go away.
    StoreBuyFlow::SetServices(nullptr, nullptr);
    StoreScrollView::SetLoader(nullptr);
    service_.reset();
    AppStoreReviewMode::Reset();
    SingletonRegistry::ResetAll();
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  // Creates the panel and runs the scene for a short time, so that the list has built its rows
  // before a test reads them.
  StorePanel& Open(bool is_money_enough) {
    panel_ = StorePanel::Create(scene_.layers->GetGameObject(), is_money_enough);
    scene_.Run(0.1);
    return Live(panel_);
  }
  StoreScrollView& View() const { return Live(Live(panel_).ScrollView()); }
  std::vector<StoreItemType> ShownTypes() const {
    std::vector<StoreItemType> types;
    for (const StoreListInfo& row : View().Rows()) {
      types.push_back(row.Type);
    }
    return types;
  }
  // The index counts rows from the top and shifts with the rows left out. The coin row, for
  // example, is at 1 when the ad and pass rows are missing and the player has coins enough.
  template <typename Row>
  Row& RowView(int index) const {
    return Live(dynamic_cast<Row*>(View().GetItem(index)));
  }
  static std::string Text(const platform::GameObject& root, const std::string& path) {
    return Live(Live(root.FindChild(path)).GetComponent<platform::Label>()).Text();
  }
  static bool Shown(const platform::GameObject& root, const std::string& path) {
    return Live(root.FindChild(path)).ActiveSelf();
  }
  // Taps through the scene's input instead of calling the button. The point is the middle of two
  // opposite corners: (100, 40) and (300, 120) give (200, 80).
  void TapBuy(const platform::GameObject& item) {
    const auto corners =
        Live(Live(item.FindChild("Buy")).GetComponent<platform::RectTransform>()).WorldCorners();
    scene_.Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // Members are destroyed in reverse order, so the service must stay below the sandbox and the
  // feedback it is built from, and the sandbox below its orders.
  testing::ScreenTestScene scene_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  platform::PreferenceStore sandbox_orders_ = platform::PreferenceStore::InMemory();
  std::optional<platform::SandboxStore> sandbox_;
  testing::RecordingFeedback feedback_;
  std::optional<PurchaseService> service_;
  PassState pass_;
  StorePanel* panel_ = nullptr;
};

TEST_F(StorePageTest, RowsFollowAdsThePassAndWhetherThePlayerHasCoinsEnough) {
  struct Case {
    bool no_ad;
    bool pass_open_not_bought;
    bool is_money_enough;
    std::vector<std::string> rows;
  };
  // The leading number is the row type's value and the rest are store ids, as Describe writes
  // them.
  const std::string ad = "2: 1001 1002";
  const std::string pass = "8: 1401";
  const std::string blend = "0: 1101 1102 1103";
  const std::string money = "3: 1201 1202 1203 1204 1205 1206";
  // Three independent rules show here. Owning ad removal drops the ad row, an open pass not yet
  // bought adds row 8 after the ads, and a lack of coins moves the coin row ahead of the bundles.
  const Case cases[] = {
      {false, false, true, {ad, blend, money}},  {false, true, true, {ad, pass, blend, money}},
      {true, true, true, {pass, blend, money}},  {true, false, true, {blend, money}},
      {false, false, false, {ad, money, blend}}, {true, true, false, {pass, money, blend}},
  };
  for (const Case& c : cases) {
    DB::GameUser().SetNoAd(c.no_ad);
    pass_.open_and_not_bought = c.pass_open_not_bought;
    EXPECT_EQ(Describe(GameStoreListManager::Instance().GetInfos(c.is_money_enough)), c.rows)
        << c.no_ad << c.pass_open_not_bought << c.is_money_enough;
  }
}

TEST_F(StorePageTest, SevenCoinPacksMakeARowOfSixAndARowOfOneShownFewestCoinsFirst) {
  // The fixture has already built the catalogue from the shipped tables, so the new source is used
  // only after the configuration and both references are initialised again.
  ConfigManager::SetTextSource(std::make_shared<SevenCoinPacks>());
  ConfigManager::Initialized();
  GameDirectPurchaseRef::Instance().Init();
  GameStoreRef::Instance().Init();
  DB::GameUser().SetNoAd(true);
  // A coin row holds six packs at most, so seven become 6 + 1, and the second row directly follows
  // the first.
  EXPECT_EQ(Describe(GameStoreListManager::Instance().GetInfos(false)),
            (std::vector<std::string>{"3: 1201 1202 1203 1204 1205 1206", "3: 1207", "0: 1101 1102 1103"}));

  Open(true);
  // 500, 1300 and 100 coins are shown 100, 500, 1300; the slots past the entries are hidden.
  StoreListInfo row{
      StoreItemType::Money,
      {GameStoreRef::Instance().GetStoreDataById(1201), GameStoreRef::Instance().GetStoreDataById(1202),
       GameStoreRef::Instance().GetStoreDataById(1207)}};
  // Row 0 holds the bundles, so index 1 is the first coin row. Filling it again with three packs
  // also checks that slots used by the earlier six are hidden.
  auto& gold = RowView<StoreGoldRoot>(1);
  gold.Init(row);
  const platform::GameObject& root = gold.GetGameObject();
  EXPECT_EQ(Text(root, "Item0/Count"), "x100");
  EXPECT_EQ(Text(root, "Item1/Count"), "x500");
  EXPECT_EQ(Text(root, "Item2/Count"), "x1300");
  EXPECT_EQ(Text(root, "Item2/Buy/Text"), "$4.99");
  EXPECT_TRUE(Shown(root, "Item2"));
  EXPECT_FALSE(Shown(root, "Item3"));
  // The icon comes from the added row 1207, which proves that picture and count moved to the first
  // slot together.
  EXPECT_EQ(Live(Live(root.FindChild("Item0/Icon")).GetComponent<platform::Image>()).Sprite(),
            "StoreIcon/Coins1");
}

TEST_F(StorePageTest, APropRowShowsEachPackWithItsCountAndPrice) {
  Open(true);
  const std::shared_ptr<const StoreData> pack = GameStoreRef::Instance().GetStoreDataById(1501);
  ASSERT_NE(pack, nullptr);
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(pack->Items(), "|", ":");
  ASSERT_FALSE(rewards.empty());
  // None of the page's own row lists in these tests has a prop row, so one is given to the view
  // directly.
  View().RefreshItems({StoreListInfo{StoreItemType::Prop, {pack}}});
  scene_.Run(0.1);
  const platform::GameObject& root = RowView<StorePropRoot>(0).GetGameObject();
  // Only the first reward of the pack is shown as its count. The expected text comes from the same
  // formatter, so this checks which reward is used, not how it is written.
  EXPECT_EQ(Text(root, "Item0/Count"), StoreCountText::Format(rewards.front().Id, rewards.front().Count));
  EXPECT_EQ(Text(root, "Item0/Buy/Text"), pack->Price());
  EXPECT_TRUE(Shown(root, "Item0"));
  EXPECT_FALSE(Shown(root, "Item1"));
}

TEST_F(StorePageTest, ThePageShowsEveryRowTypeWithItsEntries) {
  pass_.open_and_not_bought = true;
  StorePanel& panel = Open(true);
  EXPECT_EQ(ShownTypes(), (std::vector<StoreItemType>{StoreItemType::Ad, StoreItemType::BattlePass,
                                                      StoreItemType::Blend, StoreItemType::Money}));
  // Rows are as high as their templates say.
  platform::RecyclingScrollList& list =
      Live(Live(panel.GetGameObject().FindChild("List")).GetComponent<platform::RecyclingScrollList>());
  // The sizes belong to the ad, pass and bundle rows in that order. A row of the wrong template
  // would shift everything below it.
  EXPECT_EQ(list.Row(0).size, 420);
  EXPECT_EQ(list.Row(1).size, 300);
  EXPECT_EQ(list.Row(2).size, 560);

  const platform::GameObject& ad = RowView<StoreAdRoot>(0).GetGameObject();
  EXPECT_EQ(Text(ad, "AdItem/Buy/Text"), "$2.99");
  EXPECT_EQ(Text(ad, "GiftContainer/Name"), "NoAds Bundle");
  EXPECT_EQ(Text(ad, "GiftContainer/Buy/Text"), "$6.99");
  // The bundle's rewards without the ad removal itself: 1000 coins and two of each of three props.
  EXPECT_EQ(Text(ad, "GiftContainer/Rewards/Reward0/Plate/Value"), "x1000");
  EXPECT_EQ(Text(ad, "GiftContainer/Rewards/Reward3/Plate/Value"), "x2");
  EXPECT_TRUE(Shown(ad, "GiftContainer/Rewards/Reward3"));

  EXPECT_EQ(Text(View().GetItem(1)->GetGameObject(), "Item/Buy/Text"), "$5.99");

  const platform::GameObject& blend = RowView<StoreBlendRoot>(2).GetGameObject();
  EXPECT_EQ(Text(blend, "Item0/Name"), "Starter Bundle");
  EXPECT_EQ(Text(blend, "Item0/Buy/Text"), "$4.99");
  // 1000 coins and three props take the layout of three props.
  auto& starter = Live(Live(blend.FindChild("Item0")).GetComponent<StoreBlendItem>());
  EXPECT_EQ(Live(starter.CurItemLayout()).GetGameObject().Name(), "Layout3");
  // The item carries several layouts and shows one, so the others have to be switched off.
  EXPECT_FALSE(Shown(blend, "Item0/Layout4"));
  EXPECT_EQ(Text(blend, "Item0/Layout3/CoinText"), "x1000");
  // The second bundle has four props and so uses Layout4. Its last count carries a suffix, unlike
  // the plain "x1000" for coins.
  EXPECT_EQ(Text(blend, "Item1/Layout4/Prop3/Count"), "x60m");
  EXPECT_EQ(Live(Live(blend.FindChild("Item0/Icon")).GetComponent<platform::Image>()).Sprite(),
            "StoreIcon/Bundle1");
  EXPECT_FALSE(Shown(blend, "Item0/SaleFlag"));
  EXPECT_TRUE(Shown(blend, "Item1/SaleFlag"));
  EXPECT_EQ(Text(blend, "Item1/SaleFlag/Text"), "HOT");
}

TEST_F(StorePageTest, ReviewModeUsesTheCheckRowWithTheRevivePackBehind) {
  // The mode is set before the page opens, because the row's template is chosen while the page is
  // built. It is static state, which the fixture's destructor resets.
  AppStoreReviewMode::Set(RemoteReviewModeLoader::ResultType::On);
  DB::GameUser().SetNoAd(true);
  Open(true);
  // With ad removal owned there is no ad row, so the bundles are at index 0.
  const platform::GameObject& blend = RowView<StoreBlendRoot>(0).GetGameObject();
  EXPECT_EQ(blend.Name(), "StoreBlendRootCheck");
  EXPECT_TRUE(Shown(blend, "Item3"));
  EXPECT_EQ(Text(blend, "Item3/Name"), "Revive Pack");
  // Three rewards: the coins and two props.
  EXPECT_TRUE(Shown(blend, "Item3/Layout2"));
}

TEST_F(StorePageTest, ALayoutMissingForTheNumberOfRewardsIsLogged) {
  Open(true);
  platform::ScopedLogCapture capture;
  // The entry is copied before it is changed, since the one in the catalogue is shared with the
  // page.
  auto six = std::make_shared<StoreData>(*GameStoreRef::Instance().GetStoreDataById(1101));
  GameDirectPurchase row = *six->DirectPurchase();
  // Six rewards, coins included. The logged number counts them all, while layout names count only
  // the props.
  row.Items = "0:1|10:1|11:1|12:1|21:1|20:1";
  six->SetDirectPurchase(row);
  auto& item = Live(
      Live(RowView<StoreBlendRoot>(1).GetGameObject().FindChild("Item0")).GetComponent<StoreBlendItem>());
  item.Init(six);
  // No layout stays selected, so code that reads the current layout must allow for null.
  EXPECT_EQ(item.CurItemLayout(), nullptr);
  EXPECT_TRUE(capture.Contains("Reward数=6 的 layout 未配置!!"));
}

TEST_F(StorePageTest, BuyingFromThePageThroughEverySandboxAnswer) {
  struct Case {
    SandboxAnswer answer;
    int coins;
    std::vector<std::string> journal;
  };
  const std::string failure = "message: " + std::string(PurchaseService::kFailureMessage);
  const std::string pending = "message: " + std::string(PurchaseService::kPendingMessage);
  // "open" and "close" frame every attempt, whatever the answer, and a message follows only for a
  // failed or a pending order. A cancelled purchase ends silently. Defer stands last because its
  // order is still open when the loop ends.
  const Case cases[] = {
      {SandboxAnswer::Buy, 500, {"open", "close"}},
      {SandboxAnswer::Cancel, 0, {"open", "close"}},
      {SandboxAnswer::Fail, 0, {"open", "close", failure}},
      {SandboxAnswer::Defer, 0, {"open", "close", pending}},
  };
  DB::GameUser().SetNoAd(true);
  Open(true);
  for (const Case& c : cases) {
    // Coins and journal are reset for each answer, so the 500 coins of the first purchase are not
    // mistaken for a delivery in the next case.
    DB::GameBag().SetPropCount(PropType::Money, 0);
    feedback_.journal.clear();
    TapBuy(Live(RowView<StoreGoldRoot>(1).GetGameObject().FindChild("Item0")));
    const platform::StoreProduct* asked = sandbox_->AwaitingAnswer();
    // The loop cannot go on without a request, since the next line reads through the pointer.
    ASSERT_NE(asked, nullptr) << static_cast<int>(c.answer);
    EXPECT_EQ(asked->product_id, "escape.coins.1201");
    sandbox_->Answer(c.answer);
    sandbox_->Poll();
    EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), c.coins) << static_cast<int>(c.answer);
    EXPECT_EQ(feedback_.journal, c.journal) << static_cast<int>(c.answer);
  }
  // The pending order is paid later and delivered without a button.
  ASSERT_TRUE(sandbox_->SettleDeferred());
  sandbox_->Poll();
  // The deferred case left 0 coins, so these 500 can only come from the settled order.
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 500);
}

TEST_F(StorePageTest, TakingTheAdRemovalRebuildsThePageWithoutTheAdRow) {
  Open(true);
  ASSERT_EQ(ShownTypes().front(), StoreItemType::Ad);
  // GiftContainer is the bundle in the ad row, so the product asked for is the bundle and not the
  // single ad removal beside it.
  TapBuy(Live(RowView<StoreAdRoot>(0).GetGameObject().FindChild("GiftContainer")));
  ASSERT_NE(sandbox_->AwaitingAnswer(), nullptr);
  EXPECT_EQ(sandbox_->AwaitingAnswer()->product_id, "escape.noads.bundle");
  sandbox_->Answer(SandboxAnswer::Buy);
  sandbox_->Poll();
  EXPECT_TRUE(DB::GameUser().NoAd());
  // The row list has changed as soon as the poll returns, but the row objects are read only after
  // the scene has run again.
  EXPECT_EQ(ShownTypes(), (std::vector<StoreItemType>{StoreItemType::Blend, StoreItemType::Money}));
  scene_.Run(0.1);
  EXPECT_EQ(RowView<StoreBlendRoot>(0).GetGameObject().Name(), "StoreBlendRoot");
}

TEST_F(StorePageTest, AnOfflineTapShowsTheNetworkMessageAndBuysNothing) {
  // These switches are global and turn the network check on. They have to be set before InitData
  // and the tap.
  network_inspection_const::NetworkInspectionSwitch = 1;
  network_inspection_const::DailyFrequency = 5;
  std::vector<std::string> boxes;
  // The first hook reports that there is no connection. The second stands in for the message box
  // and records its content.
  NetworkInspectionManager::Instance().SetHooks(
      {[] { return false; }, [&boxes](const std::string& content, const std::string&,
                                      std::function<void()>) { boxes.push_back(content); }});
  NetworkInspectionManager::Instance().InitData();
  DB::GameUser().SetNoAd(true);
  Open(true);
  TapBuy(Live(RowView<StoreGoldRoot>(1).GetGameObject().FindChild("Item0")));
  // Switched off again before the results are checked, so that later tests in the same process do
  // not run with the check on.
  network_inspection_const::NetworkInspectionSwitch = 0;
  network_inspection_const::DailyFrequency = 0;
  EXPECT_EQ(boxes, std::vector<std::string>{"FSLanguage37"});
  EXPECT_EQ(sandbox_->AwaitingAnswer(), nullptr);
  // Not even "open" was recorded: the tap stopped before the purchase began.
  EXPECT_TRUE(feedback_.journal.empty());
}

}  // namespace
}  // namespace escape
