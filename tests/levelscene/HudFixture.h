#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/IEscapeHudServices.h"
#include "levelscene/hud/IdleClickGuideManager.h"
#include "levelscene/hud/LevelGuideManager.h"
#include "levelscene/hud/PropGuideManager.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape::test {

// What the HUD asked of the screens above it.
class RecordingHudServices final : public IEscapeHudServices {
 public:
  int PlayerLevel() const override { return player_level; }
  void WinPlayerLevel(int won_level) override { player_level = won_level + 1; }
  void OpenCoinShop() override { ++coin_shop_opened; }
  void OpenSettings() override { ++settings_opened; }
  void AddPropCoinCost(PropType prop, int coins) override { costs.emplace_back(prop, coins); }

  int player_level = 1;
  int coin_shop_opened = 0;
  int settings_opened = 0;
  std::vector<std::pair<PropType, int>> costs;
};

// A player (in-memory records, the shipped tables) and the level scene with the in-level HUD, stepped by
// hand.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = std::make_unique<LevelSceneFixture>(1080, 1920, &services_);
    PrefsStorageManager::Bind(store_);
    ConfigManager::Reset();
    ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
    ConfigManager::Initialized();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
  }
  void TearDown() override {
    scene_.reset();
    LevelGuideManager::Release();
    IdleClickGuideManager::Destroy();
    PropGuideManager::Destroy();
    SingletonRegistry::ResetAll();
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  // The sample level for a player at services_.player_level, HUD shown, started; a few frames for the HUD's
  // adaptation.
  void Play(int level) {
    ASSERT_TRUE(scene_->Preview().ShowSampleLevel(level));
    Run(0.1);
  }
  void Run(double seconds, double step = 0.05) {
    for (double left = seconds; left > 1e-9; left -= step) {
      scene_->Step(left < step ? left : step);
    }
  }

  static EscapeGameUI& Hud() {
    EscapeGameUI* hud = EscapeGameUI::Instance();
    if (hud == nullptr) {
      throw std::logic_error("no HUD");
    }
    return *hud;
  }
  static int Count(PropType type) { return DB::GameBag().GetPropCount(type); }
  static void SetCount(PropType type, int count) { DB::GameBag().SetPropCount(type, count); }

  // Taps the screen point over a world position through the pointer, then lets the level's tasks run.
  void TapWorld(platform::Vector3 world) {
    const platform::Vector3 screen = scene_->Preview().MainCamera()->WorldToScreenPoint(world);
    scene_->Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
    scene_->Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
    Run(0.5, 0.1);
  }
  // The content covering the cell, tapped on the board.
  void TapCell(TileCoord cell) {
    const int id = EscapeDataManager::Instance()->GetContentIdByCoord(cell);
    TapWorld(scene_->Map().FindContent(id)->GetTransform().Position());
  }

  RecordingHudServices services_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  std::unique_ptr<LevelSceneFixture> scene_;
};

}  // namespace escape::test
