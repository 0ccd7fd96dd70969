/*
 * Sizes, centres and scales a canvas from the device's screen size. The setters only mark a
 * change; OnUpdate sees that mark or a different screen size and calls Apply, which records the
 * size it used so that later frames skip the work until something differs.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // The negated comparisons refuse NaN as well as zero and negative sizes; ScaleFactor divides by
  // both values.
  if (!(resolution.x > 0) || !(resolution.y > 0)) {
    Log::Warning("CanvasScaler: reference resolution ", resolution, " refused");
    return;
  }
  reference_resolution_ = resolution;
  changed_ = true;
}

void CanvasScaler::SetMatchWidthOrHeight(double match) {
  match_ = std::clamp(match, 0.0, 1.0);
  changed_ = true;
}

void CanvasScaler::SetLetterbox(bool letterbox) {
  letterbox_ = letterbox;
  changed_ = true;
}

double CanvasScaler::ScaleFactor() const {
  const Device& device = GetEngine().GetDevice();
  const double width_ratio = device.ScreenWidth() / reference_resolution_.x;
  const double height_ratio = device.ScreenHeight() / reference_resolution_.y;
  // A 1920x1280 screen against 720x1280 has ratios 2.67 and 1, so the factor is 1 and Apply caps
  // the canvas width at 720.
  if (letterbox_ && width_ratio > height_ratio) {
    return height_ratio;
  }
  const double log_width = std::log2(device.ScreenWidth() / reference_resolution_.x);
  const double log_height = std::log2(device.ScreenHeight() / reference_resolution_.y);
  // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 with match 0.5
  // give factor 1, where a plain average would give 1.25.
  return std::exp2(log_width + (log_height - log_width) * match_);
}

void CanvasScaler::Apply() {
  RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (rect == nullptr) {
    Log::Warning(Describe(), ": no RectTransform to fit");
    return;
  }
  // Reached only with a RectTransform present, so a change that found none stays pending for the
  // next update.
  changed_ = false;
  const Device& device = GetEngine().GetDevice();
  applied_width_ = device.ScreenWidth();
  applied_height_ = device.ScreenHeight();
  const double factor = ScaleFactor();
  rect->SetPivot({0.5, 0.5});
  rect->SetAnchorMin({0.5, 0.5});
  rect->SetAnchorMax({0.5, 0.5});
  // On a 1080x1920 screen with the default reference the factor is 1.5 and the canvas measures
  // 720x1280.
  const double width = applied_width_ / factor;
  rect->SetSizeDelta(
      {letterbox_ ? std::min(width, reference_resolution_.x) : width, applied_height_ / factor});
  Transform& transform = GetTransform();
  transform.SetPosition({applied_width_ / 2.0, applied_height_ / 2.0, 0});
  transform.SetRotation(Quaternion::Identity());
  transform.SetLocalScale({factor, factor, 1});
}

void CanvasScaler::OnUpdate() {
  const Device& device = GetEngine().GetDevice();
  if (changed_ || device.ScreenWidth() != applied_width_ || device.ScreenHeight() != applied_height_) {
    Apply();
  }
}

}  // namespace platform
