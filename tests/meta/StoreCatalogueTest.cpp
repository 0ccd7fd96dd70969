/*
 * Checks how the store catalogue joins price rows with gift and direct purchase rows, and what
 * becomes of rows that clash or are malformed. The fixture puts small JSON tables in memory, loads
 * the configuration from them and then builds both reference singletons, keeping the log lines of
 * that build. The tests read the finished entries, the kept log and the trigger index. The
 * singletons are shared by the whole process, so every test builds them anew and resets them at
 * the end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/ConfigManager.h"
#include "framework/MemoryTextAssetSource.h"
#include "framework/SingletonRegistry.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/GameStoreRef.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

std::string StoreRow(int id, const std::string& product, const std::string& price) {
  return "\"" + std::to_string(id) + "\": {\"Id\": " + std::to_string(id) + ", \"GoogleProductId\": \"" +
         product + "\", \"UsDollor\": " + price + "}";
}

// Several fields are derived from the id so that a test can tell which row a value came from: id
// 202 gives Discount 202 % 100 = 2, PurchasePoints 202 % 10 = 2 and IconRes "Icon202". The kind
// only shapes the name, as in "gift101".
std::string OfferRow(const std::string& kind, int id, int store_id, const std::string& items, int type = 0) {
  return "\"" + std::to_string(id) + "\": {\"Id\": " + std::to_string(id) +
         ", \"StoreId\": " + std::to_string(store_id) + ", \"Name\": \"" + kind + std::to_string(id) +
         "\", \"Items\": \"" + items + "\", \"PurchaseType\": " + std::to_string(type) +
         ", \"Discount\": " + std::to_string(id % 100) + ", \"PurchasePoints\": " + std::to_string(id % 10) +
         ", \"IconRes\": \"Icon" + std::to_string(id) + "\"}";
}

class StoreCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigManager::Reset();
    auto source = std::make_shared<MemoryTextAssetSource>();
    // Row 3 repeats the product of row 1 and row 4 has an empty product.
    source->Put("gameconfig/json", "GameStores",
                "{" + StoreRow(1, "p.one", "4.99") + "," + StoreRow(2, "p.two", "2") + "," +
                    StoreRow(3, "p.one", "1") + "," + StoreRow(4, "", "1") + "," +
                    StoreRow(5, "p.five", "1") + "," + StoreRow(6, "p.six", "1") + "," +
                    StoreRow(7, "p.seven", "1") + "," + StoreRow(8, "p.eight", "1") + "}");
    // Gifts 101 and 102 both claim store 1, and gift 109 points to store 99, which has no row.
    source->Put("gameconfig/json", "GameGift",
                "{" + OfferRow("gift", 101, 1, "0:10") + "," + OfferRow("gift", 102, 1, "0:20") + "," +
                    OfferRow("gift", 109, 99, "0:1") + "}");
    // Direct purchase 201 competes with gift 101 for store 1. Rows 205 to 208 vary the Items text:
    // a trailing separator, a negative count, nine pairs and no text at all.
    source->Put("gameconfig/json", "GameDirectPurchase",
                "{" + OfferRow("direct", 201, 1, "0:30") + "," + OfferRow("direct", 202, 2, "0:40|10:1", 4) +
                    "," + OfferRow("direct", 205, 5, "0:1|") + "," + OfferRow("direct", 206, 6, "0:-5", 4) +
                    "," + OfferRow("direct", 207, 7, "0:1|0:1|0:1|0:1|0:1|0:1|0:1|0:1|0:1") + "," +
                    OfferRow("direct", 208, 8, "", 2) + "}");
    source->Put("gameconfig/json", "GameDirectPurchaseStalls",
                R"({"1": {"Stalls": 1, "TriggerType": 2, "DirectPurchaseIds": [202, 206]},
                    "2": {"Stalls": 2, "TriggerType": 1, "DirectPurchaseIds": [201]},
                    "3": {"Stalls": 3, "TriggerType": 2, "DirectPurchaseIds": [202]}})");
    ConfigManager::SetTextSource(source);
    ConfigManager::Initialized();
    // The capture lives only until the end of SetUp, so its messages are copied to log_ for the
    // tests to search.
    platform::ScopedLogCapture capture;
    GameDirectPurchaseRef::Instance().Init();
    GameStoreRef::Instance().Init();
    for (const auto& entry : capture.Sink().Entries()) {
      log_.push_back(entry.message);
    }
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    ConfigManager::Reset();
  }
  bool Logged(const std::string& fragment) const {
    return std::ranges::any_of(
        log_, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }
  static GameStoreRef& Catalogue() { return GameStoreRef::Instance(); }

  std::vector<std::string> log_;
};

TEST_F(StoreCatalogueTest, EntriesCarryTheirRowsAndReadTheGiftFirst) {
  const auto one = Catalogue().GetStoreDataById(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->Price(), "$4.99");
  EXPECT_EQ(Catalogue().GetStoreDataById(2)->Price(), "$2.00");
  EXPECT_EQ(one->GiftId(), 101);
  EXPECT_EQ(one->Name(), "gift101");
  EXPECT_EQ(one->Items(), "0:10");
  // Gift row 101 does have an IconRes, "Icon101", yet an entry backed by a gift reports no icon.
  // Entry 2, backed by a direct purchase, reports its own.
  EXPECT_EQ(one->Icon(), "");
  EXPECT_EQ(one->PurchasePoint(), 1);
  const auto two = Catalogue().GetStoreDataByProductId("p.two");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->DirectId(), 202);
  EXPECT_EQ(two->Icon(), "Icon202");
  EXPECT_EQ(two->Discount(), 2);
  EXPECT_EQ(Catalogue().GetStoreDataById(77), nullptr);
  EXPECT_EQ(Catalogue().GetStoreDataByProductId("p.none"), nullptr);
  EXPECT_EQ(Catalogue().GetStoreDataByProductId(""), nullptr);
}

TEST_F(StoreCatalogueTest, FaultyRowsAreLoggedAndKeptOutOfSale) {
  EXPECT_EQ(Catalogue().GetStoreDataById(3), nullptr);
  EXPECT_EQ(Catalogue().GetStoreDataById(4), nullptr);
  // The first gift keeps the store: 101 stays on entry 1 and the later 102 is only logged.
  EXPECT_TRUE(Logged("storeId:1 is have giftId:101 newGiftId:102"));
  EXPECT_TRUE(Logged("no find store config. storeId:99 giftId:109"));
  EXPECT_TRUE(Logged("storeId:1 has giftId:101 and directId:201"));
  // A gift wins over a direct purchase for the same store, so 201 is not attached to entry 1.
  EXPECT_EQ(Catalogue().GetStoreDataById(1)->DirectPurchase(), nullptr);
  // Entries 5, 6 and 7 can still be looked up but must not be sold. Empty Items, as in 208, do not
  // block a sale.
  const std::pair<int, bool> sellable[] = {{1, true},  {2, true},  {5, false},
                                           {6, false}, {7, false}, {8, true}};
  for (const auto& [id, expected] : sellable) {
    EXPECT_EQ(Catalogue().GetStoreDataById(id)->IsSellable(), expected) << id;
  }
}

TEST_F(StoreCatalogueTest, DirectPurchasesAreIndexedByKindAndTrigger) {
  const auto& ids = GameDirectPurchaseRef::Instance().DirectPurchaseIds();
  // Stalls 1 and 3 share trigger type 2, so their lists are joined in row order and the repeated
  // 202 is kept.
  EXPECT_EQ(ids.at(2), (std::vector<int>{202, 206, 202}));
  EXPECT_EQ(ids.at(1), std::vector<int>{201});
  const auto coin_packs = GameDirectPurchaseRef::Instance().GetDirectPurchasesByType(PurchaseType::GoldGift);
  ASSERT_EQ(coin_packs.size(), 2u);
  EXPECT_EQ(coin_packs[1].Id, 206);
  const auto entries = Catalogue().GetDirectPurchasesByType(PurchaseType::GoldGift);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Stores().Id, 2);
  EXPECT_FALSE(GameStoreRef::IsBattleDirectPurchase(*entries[0]));
}

TEST_F(StoreCatalogueTest, ARebuildMakesNewEntriesAndLeavesOldHoldersAlone) {
  // The holder keeps the old entry alive across the rebuild. The price set on it must neither be
  // lost nor reach the new entry, which formats the table's price again.
  const auto before = Catalogue().GetStoreDataById(2);
  before->SetPrice("2,00 EUR");
  Catalogue().Init();
  const auto after = Catalogue().GetStoreDataById(2);
  EXPECT_NE(before, after);
  EXPECT_EQ(before->Price(), "2,00 EUR");
  EXPECT_EQ(after->Price(), "$2.00");
}

}  // namespace
}  // namespace escape
