/*
 * Declares the home button for the combination gift and the state it works from: the gift on show,
 * the active flag and the page content. Init and the two event handlers share one refresh path,
 * which replaces the gift and the flag together.
 */
#pragma once

#include <optional>

#include "framework/EventListener.h"
#include "meta/gift/GiftCombinationManager.h"
#include "meta/gift/GiftManager.h"
#include "meta/home/MainSceneEntranceBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// The combination gift's home button with its countdown; hidden until a combination gift is on show.
class GiftCombinationEntrance final : public MainSceneEntranceBase {
 public:
  static constexpr const char* kDayFormatKey = "Language497";

  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::GiftCombination; }
  platform::GameObject& Root() override;
  bool IsActive() const override { return _isActive; }
  void Init(ISceneMainContent& content) override;
  platform::Task AddAnimation(std::function<void()> completed) override;
  // There is no guide step, so completion is reported at once and completed must be callable.
  void Guide(std::function<void()> completed) override { completed(); }
  void AutoEject(std::function<void(bool is_break)> completed) override;
  float DecorateAnimation() const { return 0.5f; }
  // Changes the flag alone; the button's visibility is left as it was.
  void SetActiveState(bool is_active) { _isActive = is_active; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class GiftUIComponentTypes;

  void Show();
  void OnGiftAutoPop(const GiftCombinationManager::GiftAutoPopEvent& event);
  void OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event);

  platform::GameObject* _root = nullptr;
  CustomButton* _entranceButton = nullptr;
  platform::Label* _timerTex = nullptr;
  bool _isActive = false;
  // Empty while no combination gift is on show; a tap then does nothing.
  std::optional<GiftData> _data;
  EventListener _subscriber;
  // Not owned. Null until the first Init, and needed by the event handlers to run Init again.
  ISceneMainContent* _mainContent = nullptr;
};

}  // namespace escape
