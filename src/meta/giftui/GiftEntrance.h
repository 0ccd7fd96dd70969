/*
 * Declares a home-screen entrance made of several gift buttons, rebuilt as a whole from the gift
 * manager's current list. Its visible state has one source, Refresh, which Init and both event
 * handlers lead to.
 */
#pragma once

#include <vector>

#include "framework/EventListener.h"
#include "meta/gift/GiftManager.h"
#include "meta/home/IMainSceneEntrance.h"
#include "platform/core/Component.h"

namespace escape {

class GiftButton;

// The gift buttons of the home slots: one button per store-priced gift holding a slot, in slot order.
class GiftEntrance final : public platform::Component, public IMainSceneEntrance {
 public:
  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::Gift; }
  platform::GameObject& Root() override { return GetGameObject(); }
  bool IsActive() const override { return _isActive; }
  void Init(ISceneMainContent& content) override;
  platform::Task AddAnimation(std::function<void()> completed) override;
  // Completion is reported before the call returns, and the callback is called unchecked, so it
  // must not be empty.
  void Guide(std::function<void()> completed) override { completed(); }
  void AutoEject(std::function<void(bool is_break)> completed) override;
  float DecorateAnimation() const { return 0.5f; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class GiftUIComponentTypes;

  void Refresh();
  void OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event);
  void OnGiftAutoPop(const GiftManager::GiftAutoPopEvent& event);

  // Filled by the component registration; the order decides which gift a button gets.
  std::vector<GiftButton*> _buttons;
  // True when the last Refresh showed at least one button.
  bool _isActive = false;
  EventListener _subscriber;
};

}  // namespace escape
