#pragma once

#include <string>
#include <vector>

#include "framework/ui/DialogBase.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;

// Tells that a feature of the board unlocked, with its description text and icon.
class FeatureUnlockUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/FeatureUnlockUI";
  static constexpr int kLayer = 140;

  // Null (logged) for a feature without a description row.
  static FeatureUnlockUI* Create(int feature_id);
  void OnContinueClick();

  platform::Image* icon = nullptr;
  platform::Label* desc = nullptr;
  CustomButton* continueBtn = nullptr;
  std::vector<std::string> _featureSprites;
};

}  // namespace escape
