#pragma once

#include <memory>
#include <string_view>

#include "framework/EventListener.h"
#include "framework/ui/DialogBase.h"

namespace platform {
class Image;
class Label;
class RectTransform;
class SkeletonAnimation;
class Transform;
}  // namespace platform

namespace escape {

class CustomButton;
class IAPBuySuccessEvent;
class StoreData;

// The piggy bank's offer: what it holds against its minimum and cap, and the buy button once the minimum is
// reached. It closes by itself only when its own offer was taken.
class PigBankDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/PigBankDialog";
  static constexpr std::string_view kPopSound = "PiggyBank_Pop";
  static constexpr double kFirstSoundSeconds = 1.05;
  static constexpr double kSoundPeriodSeconds = 1.167;

  static PigBankDialog* Create();

  // The marker's x for a bar of that width: the minimum's share of the cap, from the bar's centre.
  static double MinMarkerX(double bar_width);
  // The bar's fill for the coins held.
  static double FillFor(int gold);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class PigBankComponentTypes;

  void Show();
  void Buy();
  void OnBuySuccess(const IAPBuySuccessEvent& event);
  platform::Task PlaySounds();

  platform::Label* min_gold_text_ = nullptr;
  platform::Label* max_gold_text_ = nullptr;
  platform::Label* desc_text_ = nullptr;
  platform::Label* price_text_ = nullptr;
  platform::RectTransform* progress_ = nullptr;
  platform::Image* progress_image_ = nullptr;
  CustomButton* close_button_ = nullptr;
  CustomButton* buy_button_ = nullptr;
  platform::Transform* min_reward_ = nullptr;
  platform::SkeletonAnimation* anim_ = nullptr;
  EventListener subscriber_;
  std::shared_ptr<StoreData> store_data_;
};

}  // namespace escape
