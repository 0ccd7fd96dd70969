#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/TimerManager.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/GameStoreRef.h"
#include "meta/RewardManager.h"
#include "meta/StaminaManager.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualWallClock.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/GameUser.h"

namespace escape::testing {

// Loads the shipped configuration once per process and builds the catalogue from it.
inline void LoadShippedConfiguration() {
  ConfigManager::Reset();
  ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
  ConfigManager::Initialized();
  GameDirectPurchaseRef::Instance().Init();
  GameStoreRef::Instance().Init();
}

// A player process: an engine whose UTC clock the test moves (following the frame clock), an in-memory store
// bound with the records read from it, the shipped tables and the catalogue. Restart() is a new process on
// the same store.
class MetaTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartUtcSeconds = 1767225600;  // 2026-01-01T00:00:00Z

  void SetUp() override {
    auto clock =
        std::make_unique<platform::ManualWallClock>(kStartUtcSeconds * 1000, 0, &engine_->GetClock());
    clock_ = clock.get();
    engine_->SetWallClock(std::move(clock));
    TimerManager::ResetIdCounter();
    PrefsStorageManager::Bind(store_);
    LoadShippedConfiguration();
    StartRecords();
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    RewardManager::SetDisplay(nullptr);
    RewardManager::SetBattlePassPurchase(nullptr);
    RewardManager::SetPigBankPurchase(nullptr);
    StaminaManager::SetBattlePass(nullptr);
    GameBag::SetEnergyCeiling(nullptr);
    ConfigManager::Reset();
  }

  static void StartRecords() {
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
  }

  // A new process on the same store: a fresh engine (real time from 0) at the same UTC reading.
  void Restart() {
    const std::int64_t now = clock_->UtcNowMilliseconds();
    SingletonRegistry::ResetAll();
    EventSender::Reset();
    // One engine at a time: the current engine falls back to the one made before it.
    engine_.reset();
    engine_ = std::make_unique<platform::Engine>();
    auto clock = std::make_unique<platform::ManualWallClock>(now, 0, &engine_->GetClock());
    clock_ = clock.get();
    engine_->SetWallClock(std::move(clock));
    LoadShippedConfiguration();
    StartRecords();
  }

  // Frames of real time; UTC follows.
  void Run(double seconds, double step = 0.5) {
    for (double left = seconds; left > 1e-9; left -= step) {
      engine_->Step(left < step ? left : step);
    }
  }
  // The clock jumps without frames (the app was closed, or the player set the clock).
  void MoveClock(std::int64_t seconds) { clock_->AdvanceMilliseconds(seconds * 1000); }
  std::int64_t UtcNow() const { return clock_->UtcNowMilliseconds() / 1000; }

  static int Count(PropType type) { return DB::GameBag().GetPropCount(type); }
  static void SetCount(PropType type, int count) { DB::GameBag().SetPropCount(type, count); }
  static std::shared_ptr<StoreData> Entry(int store_id) {
    auto entry = GameStoreRef::Instance().GetStoreDataById(store_id);
    if (entry == nullptr) {
      throw std::logic_error("no store entry " + std::to_string(store_id));
    }
    return entry;
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  std::unique_ptr<platform::Engine> engine_ = std::make_unique<platform::Engine>();
  platform::ManualWallClock* clock_ = nullptr;
};

}  // namespace escape::testing
