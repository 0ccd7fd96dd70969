#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// Fits a root canvas to the device's screen: the canvas becomes screen size ÷ scale factor in canvas units,
// centred on the screen and scaled by the factor, so that UI world space is screen pixels. The factor blends
// the width and height ratios against the reference resolution in log space (match 0 = width, 1 = height).
// Applied when created, by Apply, and in each frame after a value or the screen size has changed. Meant for a
// root object with a RectTransform. A letterboxing scaler keeps a screen wider than the reference shape (a
// landscape window) from stretching a portrait layout: there the canvas is the reference width, scaled to the
// screen's height and centred, and the sides stay empty.
class CanvasScaler final : public Component {
 public:
  static constexpr Vector2 kDefaultReferenceResolution{720, 1280};

  Vector2 ReferenceResolution() const { return reference_resolution_; }
  // Non-positive sizes are refused with a warning.
  void SetReferenceResolution(Vector2 resolution);
  double MatchWidthOrHeight() const { return match_; }
  // Clamped to [0, 1].
  void SetMatchWidthOrHeight(double match);

  bool Letterbox() const { return letterbox_; }
  void SetLetterbox(bool letterbox);

  double ScaleFactor() const;
  void Apply();

 protected:
  void OnCreate() override { Apply(); }
  void OnUpdate() override;

 private:
  Vector2 reference_resolution_ = kDefaultReferenceResolution;
  double match_ = 0;
  bool letterbox_ = false;
  int applied_width_ = 0;
  int applied_height_ = 0;
  bool changed_ = false;
};

}  // namespace platform
