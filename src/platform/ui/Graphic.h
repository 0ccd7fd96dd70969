#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class RectTransform;

// Base of everything drawn on a canvas. Gets a RectTransform on its object when it has none. A graphic that
// catches input takes taps inside its rectangle whatever its colour's alpha: a fully transparent one still
// blocks what lies below.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  double Alpha() const { return color_.a; }
  void SetAlpha(double alpha) { color_.a = alpha; }
  bool CatchesInput() const { return catches_input_; }
  void SetCatchesInput(bool catches) { catches_input_ = catches; }

  // Null only after its RectTransform was destroyed on its own.
  RectTransform* GetRectTransform() const;
  // A tap at this point of UI world space (screen pixels) lands on this graphic.
  virtual bool IsHitAt(Vector2 point) const;
  // False for graphics that only catch input.
  virtual bool IsDrawn() const { return true; }

 protected:
  void OnCreate() override;

 private:
  Color color_{1, 1, 1, 1};
  bool catches_input_ = true;
};

}  // namespace platform
