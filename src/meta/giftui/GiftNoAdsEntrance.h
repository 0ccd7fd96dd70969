/*
 * Declares a single-icon home entrance whose state comes from the no-ads gift manager. It keeps
 * the content given to Init so that store events can run Init again later.
 */
#pragma once

#include "framework/EventListener.h"
#include "meta/home/IMainSceneEntrance.h"
#include "platform/core/Component.h"

namespace escape {

class CustomButton;
class IAPBuySuccessEvent;
class IAPInitFinishedEvent;

// The no-ads gift icon of the home screen: shown while a no-ads gift may pop.
class GiftNoAdsEntrance final : public platform::Component, public IMainSceneEntrance {
 public:
  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::NoAds; }
  // The object that Refresh shows or hides, which need not be the one holding this component.
  platform::GameObject& Root() override;
  bool IsActive() const override { return _isActive; }
  void Init(ISceneMainContent& content) override;
  platform::Task AddAnimation(std::function<void()> completed) override;
  // Guide and AutoEject have nothing to play, so both report completion at once and need a
  // non-empty callback.
  void Guide(std::function<void()> completed) override { completed(); }
  void AutoEject(std::function<void(bool is_break)> completed) override { completed(false); }
  float DecorateAnimation() const { return 0.5f; }
  // Changes only the flag: the root's visibility stays as it is, and the next Refresh overwrites
  // the value.
  void SetActiveState(bool is_active) { _isActive = is_active; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class GiftUIComponentTypes;

  void Refresh();
  void OnIAPInitFinished(const IAPInitFinishedEvent& event);
  void OnIAPBuySuccess(const IAPBuySuccessEvent& event);

  platform::GameObject* _root = nullptr;
  CustomButton* _entranceButton = nullptr;
  bool _isActive = false;
  EventListener _subscriber;
  // Not owned, and null until Init; it is used again on each store event, so it must stay valid
  // while the listeners are registered.
  ISceneMainContent* _mainContent = nullptr;
};

}  // namespace escape
