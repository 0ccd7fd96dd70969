#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levelscene/views/AbsEscapeMapBufMono.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Sequence;
class ShapeRenderer;
class Tweener;
}  // namespace platform

namespace escape {

class EscapeColorConfig;
class EscapeWorldLabel;

// A man-bomb countdown on a man: the count on a plate of his colour, a red pulsing count and a broken plate
// from kWarnCount down, and a blast that hides it all and calls back a second of real time later.
class EscapeMapBufMono_ManBomb final : public AbsEscapeMapBufMono {
 public:
  using AbsEscapeMapBufMono::OnCreate;

  static constexpr int kWarnCount = 3;
  static constexpr double kLowered = 0.4;
  static constexpr double kBlastRealSeconds = 1.0;
  static constexpr double kPulseScale = 1.2;
  static constexpr float kPulseHalf = 0.4f;

  // The colours of the plate; may be null (the template's colours stay).
  void SetColors(const EscapeColorConfig* colors) { colors_ = colors; }

  void OnCreate(const IEscapeBufData& buf) override;
  void OnLayout(EscapeMapMono& map) override;
  void Enter() override {}
  int DecreaseScore(int delta) override;
  void Exit() override;
  void PlayBombEffect(std::function<void()> on_complete) override;

  int NeedScore() const { return need_score_; }
  int ColorId() const { return color_id_; }
  bool IsWarning() const { return text_red_seq_ != nullptr; }

  EscapeWorldLabel* _text = nullptr;
  EscapeWorldLabel* _text_red = nullptr;
  platform::ShapeRenderer* _renderer = nullptr;
  platform::ShapeRenderer* _brokenRenderer = nullptr;
  platform::GameObject* _root = nullptr;
  std::vector<platform::ParticleSystem*> _manBombEffects;
  platform::ParticleSystem* _colorParticle = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void UpdateText();
  void SetColor();
  void Show();
  void KillPulse();
  void KillDelay();

  const EscapeColorConfig* colors_ = nullptr;
  std::vector<TileCoord> covers_;
  int need_score_ = 0;
  int origin_score_ = 0;
  int color_id_ = 0;
  std::shared_ptr<platform::Tweener> bomb_delay_;
  std::shared_ptr<platform::Sequence> text_red_seq_;
};

}  // namespace escape
