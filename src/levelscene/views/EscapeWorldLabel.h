#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Color.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

// A counter text standing at its object's place on the board: a screen label of its own that follows the
// main camera's projection of the object every frame, sized so that its letters are FontSize world units
// high. Hidden while its object is inactive.
class EscapeWorldLabel final : public platform::Component {
 public:
  static constexpr int kSortingOrder = 30;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  double FontSize() const { return font_size_; }
  void SetFontSize(double size) { font_size_ = size; }
  void SetColor(platform::Color color);
  platform::Color GetColor() const { return color_; }
  // Null before creation or once destroyed.
  platform::Label* ScreenLabel() const;
  // Moves the screen label to the object's projection now.
  void Follow();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { Follow(); }
  void OnDestroy() override;

 private:
  std::string text_;
  double font_size_ = 0.8;
  platform::Color color_{1, 1, 1, 1};
  platform::WeakHandle<platform::GameObject> screen_object_;
  platform::WeakHandle<platform::Label> label_;
};

}  // namespace escape
