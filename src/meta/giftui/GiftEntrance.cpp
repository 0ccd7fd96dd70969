/*
 * Lays the gifts of the main scene over a fixed row of buttons by position, gift 0 on button 0 and
 * so on. Refresh does this work from Init, and again when a gift is bought or pops by itself, so
 * the row and the active flag follow GiftManager. The listeners live from OnCreate to OnDestroy.
 */
#include "meta/giftui/GiftEntrance.h"

#include "meta/StoreData.h"
#include "meta/giftui/GiftButton.h"
#include "meta/giftui/GiftEntranceTasks.h"
#include "platform/core/GameObject.h"

namespace escape {

void GiftEntrance::OnCreate() {
  _subscriber.AddListen(this, &GiftEntrance::OnGiftPurchaseSuccess);
  _subscriber.AddListen(this, &GiftEntrance::OnGiftAutoPop);
}

void GiftEntrance::OnDestroy() {
  _subscriber.Dispose();
}

void GiftEntrance::Init(ISceneMainContent& /*content*/) {
  Refresh();
}

void GiftEntrance::Refresh() {
  _isActive = false;
  const std::vector<GiftData> slots = GiftManager::Instance().GetGiftsInMainScene();
  // With three buttons and two gifts, buttons 0 and 1 are shown and button 2 is hidden. A null
  // button still uses up its position, so the gift at that position is not shown.
  for (std::size_t at = 0; at < _buttons.size(); ++at) {
    GiftButton* button = _buttons[at];
    if (button == nullptr) {
      continue;
    }
    const bool shown = at < slots.size();
    button->Root().SetActive(shown);
    if (shown) {
      _isActive = true;
      button->Init(slots[at]);
    }
  }
}

platform::Task GiftEntrance::AddAnimation(std::function<void()> completed) {
  return CompleteAtFirstStep(std::move(completed));
}

void GiftEntrance::AutoEject(std::function<void(bool is_break)> completed) {
  // The flag the manager reports is dropped: is_break is false whether or not a gift popped.
  GiftManager::Instance().TryAutoPopGift(GiftTriggerPosition::ReturnMainScene,
                                         [completed = std::move(completed)](bool) { completed(false); });
}

void GiftEntrance::OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event) {
  if (event.Config().Gift() != nullptr) {
    Refresh();
  }
}

void GiftEntrance::OnGiftAutoPop(const GiftManager::GiftAutoPopEvent& event) {
  if (event.Data().Config != nullptr && event.Data().Config->Gift() != nullptr) {
    Refresh();
  }
}

}  // namespace escape
