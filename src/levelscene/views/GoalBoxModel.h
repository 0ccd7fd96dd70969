#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levelscene/views/EscapeColorConfig.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {
class Animator;
class GameObject;
class ShapeRenderer;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeGoalItemData;

// The animated box of a goal box: its opening and closing by the animator's states, the pack of a full linked
// box, its ribbon and its colour. Animator plays run at 1/t speed (t the box's animation time scale); the
// delayed steps ignore the game's time scale. The lid stands shut except while an open state plays or the
// close clip has not yet ended.
class GoalBoxModel final : public platform::Component {
 public:
  static constexpr const char* kOpenState = "Goal_Box_open";
  static constexpr const char* kOpenIdleState = "Goal_Box_open_idle";
  static constexpr const char* kCloseState = "Goal_Box_close";
  static constexpr const char* kCloseIdleState = "Goal_Box_close_idle";
  static constexpr const char* kPackState = "Goal_Box_pack";
  static constexpr const char* kRemoveState = "Goal_Box_remove";
  // Seconds, times t (the pack time divided by t).
  static constexpr float kOpenTime = 0.3f;
  static constexpr float kCloseTime = 0.56f;
  static constexpr float kPackTime = 1.3f;
  // Real seconds after the pack starts.
  static constexpr float kLinkFullAfterPack = 0.8f;
  static constexpr float kRibbonRemoveDelay = 0.05f;

  using platform::Component::OnCreate;

  // The colours and the tweens must outlive the box; a time scale of 0 or less counts as 1.
  void OnCreate(const EscapeGoalItemData& data, const EscapeColorConfig& colors,
                platform::TweenManager& tweens, float anim_time_scale);
  // Completions run at once when the box already stands that way.
  void OpenBox(std::function<void()> on_open);
  void CloseBox(bool full, std::function<void()> on_closed);
  void PlayRibbonRemove(bool delayed);
  void ShowRealMat();
  void PlayHideAppear();
  bool IsBoxOpen() const { return _isOpen; }
  // Null when the colour table lacks the box's colour.
  const EscapeColorConfig::Item* GetColorCfg() const { return _colorCfg; }
  bool IsLinkedFullCloseAnimEnd() const { return _isLinked && _isLinkFullCloseAnimEnd; }
  // The lid is drawn shut.
  bool IsLidShut() const;
  // The ribbon is on (it shows with the shut lid).
  bool IsRibbonShown() const;

  // The lid, shown while the box stands shut.
  platform::GameObject* _topTrans = nullptr;
  platform::ShapeRenderer* _renderer_top = nullptr;
  platform::ShapeRenderer* _renderer_botoom = nullptr;
  platform::Animator* _boxAnimator = nullptr;
  platform::Color _hidden_mat{0.35, 0.35, 0.38, 1};
  // The ribbon's tint per colour id, indexed by id - 1.
  std::vector<platform::Color> ribbonTextures;
  std::vector<platform::ShapeRenderer*> _ribbonRenderers;
  platform::GameObject* _packCompanionEff = nullptr;
  platform::GameObject* _hideAppearEff = nullptr;

 protected:
  void OnLateUpdate() override { ShowLid(); }
  void OnDestroy() override;

 private:
  void Play(const char* state);
  void SetColor(platform::Color color);
  void ShowLid();
  std::shared_ptr<platform::Tween> After(float seconds, std::function<void()> call);

  const EscapeColorConfig::Item* _colorCfg = nullptr;
  platform::TweenManager* tweens_ = nullptr;
  std::function<void()> _onOpenComplete;
  std::function<void()> _onCloseComplete;
  bool _isOpen = false;
  bool _isLinkFullCloseAnimEnd = false;
  float _animTimeScale = 1;
  bool _isLinked = false;
};

}  // namespace escape
