/*
 * Sells one pack of a prop for coins. Create builds the dialog, fills in price and pack size
 * through SetData, shows them and wires the buttons before opening. OnBuyClick checks that the
 * sale is valid and the level still runs, takes the coins, and then credits the pack to the bag
 * and the running level and reports the cost to the services.
 */
#include "levelscene/hud/PropBuyUI.h"

#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/RewardSource.h"
#include "framework/ui/UIManager.h"
#include "levelscene/hud/IEscapeHudServices.h"
#include "levelscene/hud/PropInfoIndex.h"
#include "meta/RewardManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

PropBuyUI* PropBuyUI::Create(PropType prop, IEscapeHudServices& services) {
  PropBuyUI* dialog = UIManager::AddNode<PropBuyUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->services_ = &services;
  dialog->SetData(prop);
  dialog->ShowInfo();
  if (dialog->buyButton != nullptr) {
    dialog->buyButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnBuyClick(); });
  }
  if (dialog->closeButton != nullptr) {
    dialog->closeButton->OnClick().AddListener([dialog](CustomButton&) { dialog->Close(); });
  }
  dialog->Open();
  return dialog;
}

void PropBuyUI::SetData(PropType prop) {
  _propType = prop;
  // Cleared first, so a prop without a case below ends with 0 and 0, which OnBuyClick refuses.
  _propCostValue = 0;
  _propAddCount = 0;
  switch (prop) {
    case PropType::StationPlus:
      _propCostValue = common_const::HintNeedGold;
      _propAddCount = common_const::HintBuyOnceNum;
      break;
    case PropType::Rainbow:
      _propCostValue = common_const::RefreshNeedGold;
      _propAddCount = common_const::RefreshBuyOnceNum;
      break;
    case PropType::UFO:
      _propCostValue = common_const::FreezeNeedGold;
      _propAddCount = common_const::FreezeBuyOnceNum;
      break;
    default:
      break;
  }
}

void PropBuyUI::ShowInfo() {
  const std::optional<std::size_t> shown = PropInfoIndex(_propType);
  for (std::size_t i = 0; i < propInfoObjs.size(); ++i) {
    if (propInfoObjs[i] != nullptr) {
      // An empty index equals no i, so a prop without an info panel hides them all.
      propInfoObjs[i]->SetActive(shown == i);
    }
  }
  if (goldValueText != nullptr) {
    goldValueText->SetText(std::to_string(_propCostValue));
  }
  if (propValueText != nullptr) {
    propValueText->SetText("x" + std::to_string(_propAddCount));
  }
}

void PropBuyUI::OnBuyClick() {
  // A second tap while the dialog closes must not buy a second pack.
  if (IsClosing()) {
    return;
  }
  // A pack without a price or a size is not for sale: a free or empty grant would be a fault of the tables.
  if (_propCostValue <= 0 || _propAddCount <= 0) {
    platform::Log::Error("PropBuyUI: prop ", static_cast<int>(_propType), " has no price or pack size");
    return;
  }
  // A level lost (or won) while the dialog was open has no use for the prop: nothing is charged.
  if (EscapeDataManager* data = EscapeDataManager::Instance();
      data != nullptr && data->GameStateData().State() != EscapeGameState::Running) {
    platform::Log::Warning("PropBuyUI: the level has ended; nothing bought");
    Close();
    return;
  }
  // The exact price is enough: at a price of 100, a player with 100 coins buys and one with 99 is
  // sent to the shop.
  if (DB::GameBag().GetPropCount(PropType::Money) < _propCostValue) {
    services_->OpenCoinShop();
    return;
  }
  // Coins go first and the pack follows only on success; a failed spend grants nothing and leaves
  // the dialog open.
  if (!RewardManager::Instance().TrySpend(PropType::Money, _propCostValue, RewardSource::BuyProp)) {
    return;
  }
  DB::GameBag().ModifyCount(_propType, _propAddCount, true, RewardSource::BuyProp);
  // The level's model keeps its own count, so the pack is added there as well as to the bag.
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->AddPropCount(_propType, _propAddCount);
  }
  services_->AddPropCoinCost(_propType, _propCostValue);
  Close();
}

}  // namespace escape
