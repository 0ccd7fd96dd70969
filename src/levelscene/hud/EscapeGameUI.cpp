/*
 * Runs the in-level HUD as a single instance held by a weak handle. Create replaces an earlier HUD
 * and stores the services, AdaptScreenBeforeShow fits the layout over two frames, and ShowLevel
 * fills in the props, level texts, difficulty badge and idle hint. CloseLevel releases what
 * belongs to the level and is reached both from SClose and from OnDestroy, so it has to cope with
 * running twice.
 */
#include "levelscene/hud/EscapeGameUI.h"

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "levelscene/hud/IEscapeHudServices.h"
#include "levelscene/hud/IdleClickGuideUI.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/LevelGuideManager.h"
#include "levelscene/hud/PropGuideManager.h"
#include "levelscene/input/TouchInputReader.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace escape {
namespace {

// LevelInfos order: Hard, BloodyHard, Normal.
std::size_t BadgeIndex(LevelHardClass difficulty) {
  switch (difficulty) {
    case LevelHardClass::Hard:
      return 0;
    case LevelHardClass::BloodyHard:
      return 1;
    case LevelHardClass::Normal:
      return 2;
  }
  return 2;
}

}  // namespace

EscapeGameUI* EscapeGameUI::Create(IEscapeHudServices& services) {
  SClose();
  EscapeGameUI* hud = UIManager::AddNode<EscapeGameUI>(kTemplate, kLayer);
  if (hud == nullptr) {
    return nullptr;
  }
  // ShowLevel and the settings click use this pointer without a null test, so the services must
  // outlive the HUD.
  hud->services_ = &services;
  if (hud->settingButton != nullptr) {
    hud->settingButton->OnClick().AddListener([hud](CustomButton&) { hud->OnSettingClick(); });
  }
  instance_ = platform::WeakHandle<EscapeGameUI>(hud);
  return hud;
}

void EscapeGameUI::SClose() {
  EscapeGameUI* hud = Instance();
  if (hud == nullptr) {
    return;
  }
  hud->CloseLevel();
  // Cleared before Close, so that Instance() no longer returns a HUD that is closing.
  instance_ = {};
  hud->Close();
}

void EscapeGameUI::OnDestroy() {
  CloseLevel();
  // A HUD destroyed after its successor was created must not clear the successor's handle.
  if (Instance() == this) {
    instance_ = {};
  }
  LayerContainer::OnDestroy();
}

void EscapeGameUI::CloseLevel() {
  if (idle_click_guide_ui_ != nullptr) {
    idle_click_guide_ui_->Release();
    idle_click_guide_ui_.reset();
  }
  if (InputReader != nullptr) {
    InputReader->Release();
  }
}

platform::Task EscapeGameUI::AdaptScreenBeforeShow() {
  // The HUD can be destroyed while the task waits for a frame, so the handle is tested after each
  // wait before a member is touched.
  platform::WeakHandle<EscapeGameUI> self(this);
  if (WorldAdaptUIPosition != nullptr) {
    // Active just for the measuring; it is switched off again once AdaptScreen has run.
    WorldAdaptUIPosition->GetGameObject().SetActive(true);
  }
  co_await platform::NextFrame();
  if (!self) {
    co_return;
  }
  if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
    // The layout is rebuilt one frame before AdaptScreen, so the adaptation works on rebuilt
    // positions.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  co_await platform::NextFrame();
  if (!self || WorldAdaptUIPosition == nullptr) {
    co_return;
  }
  WorldAdaptUIPosition->AdaptScreen();
  WorldAdaptUIPosition->GetGameObject().SetActive(false);
}

void EscapeGameUI::ShowLevel(int level, LevelHardClass difficulty) {
  for (ItemPropUI* prop : propIcons) {
    if (prop != nullptr) {
      // Props go by the player's level from the services, not by the level number passed in for
      // the texts.
      prop->Init(services_->PlayerLevel(), *services_);
    }
  }
  const std::string text = "Level " + std::to_string(level);
  for (platform::Label* label : LevelInfoTexts) {
    if (label != nullptr) {
      label->SetText(text);
    }
  }
  for (std::size_t i = 0; i < LevelInfos.size(); ++i) {
    if (LevelInfos[i] != nullptr) {
      // One badge at most is left on: BloodyHard gives index 1, so the second is shown and the
      // others are hidden.
      LevelInfos[i]->SetActive(i == BadgeIndex(difficulty));
    }
  }
  if (idle_click_guide_ui_ != nullptr) {
    // The previous level's guide is released before it is replaced. Without a GuideRoot there is
    // no guide, and ShowIdleClickHint then returns false.
    idle_click_guide_ui_->Release();
  }
  idle_click_guide_ui_ = GuideRoot != nullptr ? IdleClickGuideUI::Create(*GuideRoot) : nullptr;
}

ItemPropUI* EscapeGameUI::PropButton(PropType prop) const {
  for (ItemPropUI* button : propIcons) {
    if (button != nullptr && button->GetPropType() == prop) {
      return button;
    }
  }
  return nullptr;
}

platform::Vector3 EscapeGameUI::GetPropBtnPos(PropType prop) const {
  const ItemPropUI* button = PropButton(prop);
  // A missing button gives a default vector, which a caller cannot tell from a real position;
  // PropButton returns null in that case.
  return button != nullptr ? button->GetTransform().Position() : platform::Vector3{};
}

bool EscapeGameUI::ShowIdleClickHint(int hole_id) {
  return idle_click_guide_ui_ != nullptr && idle_click_guide_ui_->ShowHoleClick(hole_id);
}

void EscapeGameUI::OnSettingClick() {
  const PropGuideManager* prop_guide = PropGuideManager::Instance();
  // The click is ignored while guide 1 or a prop tutorial runs, so the settings do not open over
  // it.
  if (LevelGuideManager::IsGuideRunning(1) || (prop_guide != nullptr && prop_guide->IsGuiding())) {
    return;
  }
  services_->OpenSettings();
}

}  // namespace escape
