#pragma once

#include <vector>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/IEscapeBarrierView.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace escape {

// An up-down barrier over its cells: a tall block while up, a flat one while down; an animated change plays
// its animator's rise or fall and moves the block over that time.
class EscapeUpDownBarrierMono final : public AbsEscapeTileContentMono, public IEscapeBarrierView {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr double kUpHeight = 0.6;
  static constexpr double kDownHeight = 0.08;
  static constexpr float kFallbackToggleSeconds = 0.3f;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override { KillTweens(); }
  std::string_view KindName() const override { return "barrier"; }
  const platform::ShapeRenderer* MainShape() const override;

  void SetBarrierUp(bool up, bool animated) override;
  bool IsUp() const { return is_up_; }

  platform::GameObject* _barrierRoot = nullptr;
  platform::Animator* _roadBlockAnim = nullptr;

 protected:
  void OnDestroy() override { KillTweens(); }

 private:
  void ApplyShape(bool animated);
  void KillTweens();

  int id_ = 0;
  std::vector<TileCoord> covers_;
  bool is_up_ = false;
  bool laid_out_ = false;
};

}  // namespace escape
