/*
 * Draws one prop button and turns its taps into using or buying the prop. Init sets the locked or
 * unlocked look, wires the tap and registers with the model; from then on the model's prop events
 * move the selection mark and charge the bag, and bag events redraw the count. OnClick passes a
 * chain of checks before it asks the controller to prepare or perform the prop, or opens PropBuyUI
 * when the bag has none.
 */
#include "levelscene/hud/ItemPropUI.h"

#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/EventSender.h"
#include "framework/MultilingualExtend.h"
#include "framework/RewardSource.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/hud/IEscapeHudServices.h"
#include "levelscene/hud/IPropClickEvent.h"
#include "levelscene/hud/PropBuyUI.h"
#include "levelscene/hud/PropGuideManager.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapePropService_StationPlus.h"
#include "puzzle/services/EscapeService.h"

namespace escape {
namespace {

void SetActive(platform::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

}  // namespace

void ItemPropUI::OnCreate() {
  _eventListener.AddListen<GameBag::UpdateModifiedPropCountEvent>(
      [this](const GameBag::UpdateModifiedPropCountEvent& event) { OnBagRedraw(event); });
}

// Both registrations hold this object, so they end with it.
void ItemPropUI::OnDestroy() {
  _eventListener.Dispose();
  Unregister();
}

// A prop that is not listed gets 0, so a player at level 0 or above finds it unlocked.
int ItemPropUI::UnlockLevel() const {
  const int* level = common_const::PropUnlockLevel.Find(static_cast<int>(_propType));
  return level != nullptr ? *level : 0;
}

void ItemPropUI::Init(int player_level, IEscapeHudServices& services) {
  services_ = &services;
  // The unlock level itself is enough: with an unlock level of 8, a player at 7 sees the lock and
  // a player at 8 the prop.
  locked_ = player_level < UnlockLevel();
  SetActive(_lockObj, locked_);
  SetActive(_unlockObj, !locked_);
  if (_iconImg != nullptr) {
    _iconImg->GetGameObject().SetActive(!locked_);
    _iconImg->SetSprite(GameBag::GetSpriteByPropID(_propType));
  }
  if (_unlockLevelTxt != nullptr) {
    _unlockLevelTxt->GetGameObject().SetActive(locked_);
    if (locked_) {
      MultilingualExtend::SetLanguageByKey(*_unlockLevelTxt, "FSLanguage59", {UnlockLevel()});
    }
  }
  if (_button != nullptr) {
    // Init may run again on the same button; without this a tap would call OnClick once for each
    // Init.
    _button->OnClick().RemoveAllListeners();
    if (!locked_) {
      _button->OnClick().AddListener([this](CustomButton&) { OnClick(); });
    }
  }
  UpdateState();
  // Dropping the old registration first keeps the button from being listed twice, which would
  // charge the bag twice for one use.
  Unregister();
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->Listener().PropActionListeners.Add(this);
    registered_ = true;
  }
}

void ItemPropUI::Unregister() {
  if (!registered_) {
    return;
  }
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->Listener().PropActionListeners.Remove(this);
  }
  registered_ = false;
}

void ItemPropUI::UpdateState() {
  const int count = DB::GameBag().GetPropCount(_propType);
  if (_countText != nullptr) {
    _countText->SetText(std::to_string(count));
  }
  if (_addImg != nullptr) {
    _addImg->GetGameObject().SetActive(count <= 0);
  }
  SetActive(_unlockBg_noProp, count <= 0);
  SetActive(_unlockBg_normal, count > 0);
}

// The order of the checks matters: input must be enabled, a tutorial may refuse the prop, and
// StationPlus must be usable before the count is looked at, so an unusable StationPlus does not
// lead to the buy dialog.
void ItemPropUI::OnClick() {
  EscapeGameController* controller = EscapeGameController::Instance();
  if (controller == nullptr || controller->InputControl() == nullptr ||
      !controller->InputControl()->InteractEnable()) {
    return;
  }
  PropGuideManager* guide = PropGuideManager::Instance();
  if (guide != nullptr && !guide->CanClickProp(_propType)) {
    return;
  }
  // A prop prepared earlier is dropped even if this tap then ends in a refusal or in the buy
  // dialog.
  controller->CancelPreparedProp();
  if (_propType == PropType::StationPlus &&
      (controller->Service() == nullptr || !controller->Service()->PropStationPlus().IsUseEnable())) {
    return;
  }
  if (DB::GameBag().GetPropCount(_propType) <= 0) {
    if (services_ != nullptr) {
      PropBuyUI::Create(_propType, *services_);
    }
    return;
  }
  // Read before the prop is prepared or performed, so the choice of event below rests on the state
  // at the time of the tap.
  const bool guiding = guide != nullptr && guide->IsGuiding();
  if (_propType == PropType::UFO || _propType == PropType::Rainbow) {
    controller->PrepareProp(_propType, !guiding);
  } else if (_propType == PropType::StationPlus) {
    controller->PerformProp(_propType);
  }
  if (guiding) {
    EventSender::ScheduleEvent<IPropClickEvent>(this, _propType);
  }
}

void ItemPropUI::SetSelected(bool selected) {
  SetActive(_selectedObj, selected);
}

void ItemPropUI::OnPropPrepared(PropType prop) {
  if (prop == _propType && (prop == PropType::Rainbow || prop == PropType::UFO)) {
    SetSelected(true);
  }
}

void ItemPropUI::OnPropManualCancelPrepare(PropType prop) {
  if (prop == _propType && (prop == PropType::Rainbow || prop == PropType::UFO)) {
    SetSelected(false);
  }
}

// The bag is charged here, when the model reports the use, and not on the tap, so preparing a prop
// and cancelling it costs nothing.
void ItemPropUI::OnPropUsed(PropType prop) {
  if (prop == _propType) {
    DB::GameBag().ModifyCount(prop, -1, true, RewardSource::Game);
    UpdateState();
  }
  // Outside the check on purpose of the mark: a use of any prop clears the selection on this
  // button.
  SetSelected(false);
}

void ItemPropUI::OnAddProp(PropType prop, int /*count*/) {
  if (prop == _propType) {
    UpdateState();
  }
}

void ItemPropUI::OnBagRedraw(const GameBag::UpdateModifiedPropCountEvent& event) {
  if (event.Type() == _propType) {
    UpdateState();
  }
}

}  // namespace escape
