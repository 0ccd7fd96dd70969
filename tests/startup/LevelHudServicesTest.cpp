/*
 * Checks LevelHudServices against live player data kept in memory. The fixture binds the
 * preference store and then initialises DB, the tests act through services_ and read the outcome
 * back from DB, and teardown resets the singletons so no level or cost leaks into the next test.
 * The last test replaces the openers with recording callbacks to check which calls are made and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GameUser.h"
#include "startup/flow/LevelHudServices.h"

namespace escape {
namespace {

class LevelHudServicesTest : public ::testing::Test {
 protected:
  LevelHudServicesTest() {
    PrefsStorageManager::Bind(store_);
    DB::InitData();
  }
  ~LevelHudServicesTest() override {
    // The singletons go while the store is still bound; store_ itself is a member and outlives
    // this body.
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  // Members are built before the constructor body, so this Instance() call runs before the store
  // is bound and before DB::InitData.
  LevelHudServices services_{EscapeDataStatistics::Instance()};
};

TEST_F(LevelHudServicesTest, ThePlayerLevelIsTheUsersCurrentLevel) {
  EXPECT_EQ(services_.PlayerLevel(), 1);
  DB::GameUser().SetLevel(7);
  EXPECT_EQ(services_.PlayerLevel(), 7);
  // Winning level 7 moves the stored level on by one, to 8.
  services_.WinPlayerLevel(7);
  EXPECT_EQ(DB::GameUser().Level(), 8);
}

TEST_F(LevelHudServicesTest, ThePurchasesOfALevelAddUpInItsCost) {
  services_.AddPropCoinCost(PropType::Rainbow, 300);
  services_.AddPropCoinCost(PropType::UFO, 400);
  EXPECT_EQ(DB::GameDataStatistics().CurLevelCost(), 700);
}

TEST_F(LevelHudServicesTest, TheShopAndSettingsSeamsOnlyLogUntilSetAndTheStoreOpeningIsReportedFirst) {
  // Unset: nothing to call, nothing thrown.
  services_.OpenCoinShop();
  services_.OpenSettings();

  std::vector<std::string> calls;
  services_.SetStoreOpenReport([&calls](std::string_view type, std::string_view way) {
    calls.push_back("store open " + std::string(type) + " " + std::string(way));
  });
  services_.SetCoinShopOpener([&calls] { calls.push_back("coin shop"); });
  services_.SetSettingsOpener([&calls] { calls.push_back("settings"); });
  services_.OpenCoinShop();
  services_.OpenSettings();
  EXPECT_EQ(calls, (std::vector<std::string>{"store open NoGold Battle", "coin shop", "settings"}));

  // An empty function goes back to the log line.
  services_.SetCoinShopOpener({});
  services_.OpenCoinShop();
  // Three entries were there already, and the store report, which is still set, adds the fourth;
  // the cleared opener adds none.
  EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace escape
