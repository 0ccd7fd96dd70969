#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/SpritePicture.h"

#include <memory>
#include <string>

namespace platform {

// A sprite (by name) drawn over its rectangle: from the resource folder, or from the picture it was given.
// Sprites carry no pixels here, so each counts as opaque: an alpha hit threshold refuses taps only above 1,
// and a threshold of 0 or less never does.
class Image : public Graphic {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { SetSprite(std::move(sprite), nullptr); }
  // The picture is kept while the image shows it; the name identifies it to the renderer.
  void SetSprite(std::string sprite, std::shared_ptr<const SpritePicture> picture) {
    sprite_ = std::move(sprite);
    picture_ = std::move(picture);
  }
  // Null for a sprite of the resource folder.
  const std::shared_ptr<const SpritePicture>& Picture() const { return picture_; }
  const std::string& Material() const { return material_; }
  void SetMaterial(std::string material) { material_ = std::move(material); }
  // The drawn share of the sprite, clamped to [0, 1].
  double FillAmount() const { return fill_amount_; }
  void SetFillAmount(double amount);
  double AlphaHitThreshold() const { return alpha_hit_threshold_; }
  void SetAlphaHitThreshold(double threshold) { alpha_hit_threshold_ = threshold; }

  bool IsHitAt(Vector2 point) const override;

 private:
  static constexpr double kSpriteAlpha = 1;

  std::string sprite_;
  std::shared_ptr<const SpritePicture> picture_;
  std::string material_;
  double fill_amount_ = 1;
  double alpha_hit_threshold_ = 0;
};

}  // namespace platform
