#pragma once

#include <vector>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "puzzle/model/TileCoord.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace escape {

// A wood block over its cells. The same view is the wood that grows under a man-wood block: pressed flat
// while its men stand on it, grown once they have gone.
class EscapeWoodMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr double kPressedHeightShare = 0.1;
  static constexpr float kFallbackGrowSeconds = 0.4f;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override {}
  std::string_view KindName() const override { return "wood"; }
  const platform::ShapeRenderer* MainShape() const override { return _renderer; }

  // Flat under the men, its loop particles on.
  void SetPressDefaultAni();
  // Rises to full height; loop particles off, grow particles played.
  void PlayWoodGrowAni();
  bool IsPressed() const { return pressed_; }

  platform::ShapeRenderer* _renderer = nullptr;
  platform::Animator* _woodAnimator = nullptr;
  platform::ParticleSystem* _loopEffect = nullptr;
  platform::ParticleSystem* _growEffect = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void SetHeightShare(double share);

  int id_ = 0;
  std::vector<TileCoord> covers_;
  bool pressed_ = false;
  double full_height_ = 0;
};

}  // namespace escape
