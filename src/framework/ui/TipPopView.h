#pragma once

#include "framework/ui/LayerContainer.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <string_view>

namespace escape {

class CustomButton;

// A text bubble shown at a world position on the tip layer; a tap on its button closes it.
class TipPopView final : public LayerContainer {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/TipPopView";
  static constexpr std::string_view kRightTemplatePath = "Prefabs/TipPopViewRight";

  // The right-pointing bubble when is_right. Null, logged, when the template cannot be placed.
  static TipPopView* Create(std::string_view language_key, platform::Vector3 pos, bool is_right);

  // A key without a text shows the key itself.
  void Init(std::string_view language_key, platform::Vector3 pos);
  TipPopView& SetColor(platform::Color color);
  TipPopView& SetFontSize(int size);

 protected:
  void OnStart() override;

 private:
  friend class ScreenComponentTypes;

  CustomButton* button_ = nullptr;
  platform::RectTransform* show_content_ = nullptr;
  platform::Label* content_ = nullptr;
};

}  // namespace escape
