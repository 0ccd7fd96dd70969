#pragma once

#include "framework/ui/LayerContainer.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"

#include <string_view>

namespace escape {

// A short text on the tip layer that closes itself after TipSeconds of real time; a new tip replaces it.
class TipView final : public LayerContainer {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/TipView";
  static constexpr double kTipSeconds = 2;

  // Null, logged, when the template cannot be placed.
  static TipView* Create(std::string_view language_key);

  // A key without a text shows the key itself.
  void SetTextInfo(std::string_view language_key);
  TipView& SetColor(platform::Color color);
  TipView& SetFontSize(int size);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class ScreenComponentTypes;

  platform::Label* text_ = nullptr;
  int alert_id_ = 0;
};

}  // namespace escape
