#pragma once

#include "framework/EventListener.h"
#include "meta/home/MainSceneEntranceBase.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class IAPBuySuccessEvent;
class TrackEvent;

// The piggy bank's home button: the coins held against the cap, the coins won since the last visit flown onto
// it, and the bank's dialog popped once per filling.
class PigBankEntrance final : public MainSceneEntranceBase {
 public:
  static constexpr float kCountSeconds = 0.2f;

  // Analytics of the button; null sends nothing. Not owned.
  static void SetTrack(TrackEvent* track) { track_ = track; }

  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::PigBank; }
  bool IsActive() const override { return is_active_; }
  void Init(ISceneMainContent& content) override;
  // Ends one frame after it starts; the coins fly on and the counter runs up when they land.
  platform::Task AddAnimation(std::function<void()> completed) override;
  void Guide(std::function<void()> completed) override;
  // Never ends the chain early: completes with false.
  void AutoEject(std::function<void(bool is_break)> completed) override;
  float DecorateAnimation() const { return 0; }
  void SetActiveState(bool is_active);
  void SetGold(int number, bool need_anim);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class PigBankComponentTypes;

  void OnBuySuccess(const IAPBuySuccessEvent& event);
  void ShowGold(int number);

  platform::Image* gold_num_pro_ = nullptr;
  platform::Label* gold_num_ = nullptr;
  CustomButton* button_ = nullptr;
  platform::Image* reward_icon_ = nullptr;
  bool is_active_ = false;
  ISceneMainContent* main_content_ = nullptr;
  int old_num_ = 0;
  EventListener subscriber_;

  inline static TrackEvent* track_ = nullptr;
};

}  // namespace escape
