/*
 * Runs a goal box through opening, closing, packing and ribbon removal by playing animator states
 * and scheduling the follow-up with delayed calls. OnCreate must come first, because it stores the
 * tween manager and the time scale used by the rest. _isOpen changes as soon as an opening or
 * closing begins, while the visible lid follows the animator's state through ShowLid. The delayed
 * calls share the box's transform as their target, which lets OnDestroy cancel them together.
 */
#include "levelscene/views/GoalBoxModel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeGoalItemData.h"

namespace escape {

void GoalBoxModel::OnCreate(const EscapeGoalItemData& data, const EscapeColorConfig& colors,
                            platform::TweenManager& tweens, float anim_time_scale) {
  tweens_ = &tweens;
  if (colors.Has(data.ColorId())) {
    // Keeps a pointer into the colour table, so the table has to outlive the box.
    _colorCfg = &colors.Get(data.ColorId());
  } else {
    platform::Log::Error("GoalBoxModel: goal box ", data.Id(), " has colour ", data.ColorId(),
                         " which the colour table lacks");
  }
  // Has to come before the colour is shown, since ShowRealMat switches the appear effect on again
  // for a box that isn't hidden.
  for (platform::GameObject* effect : {_packCompanionEff, _hideAppearEff}) {
    if (effect != nullptr) {
      effect->SetActive(false);
    }
  }
  if (data.IsHidden()) {
    SetColor(_hidden_mat);
  } else {
    ShowRealMat();
  }
  if (_colorCfg != nullptr) {
    // Colour ids start at 1 and the ribbon list at 0, so id 3 takes entry 2. An id of 0 would wrap
    // to a huge index, which the check on the id excludes.
    const std::size_t index = static_cast<std::size_t>(_colorCfg->Id - 1);
    if (_colorCfg->Id >= 1 && index < ribbonTextures.size()) {
      for (platform::ShapeRenderer* ribbon : _ribbonRenderers) {
        ribbon->SetColor(ribbonTextures[index]);
      }
    } else {
      platform::Log::Error("GoalBoxModel: no ribbon for colour ", _colorCfg->Id);
    }
  }
  // Play divides by this value, so zero and negative scales become 1. A scale of 0.5 plays the
  // animation at double speed and halves the wait for opening.
  _animTimeScale = anim_time_scale > 0 ? anim_time_scale : 1;
  _isLinked = data.HasLinks();
  ShowLid();
}

void GoalBoxModel::OpenBox(std::function<void()> on_open) {
  // A box already open, or still opening, answers at once and keeps the callback of the opening
  // under way.
  if (_isOpen) {
    if (on_open) {
      on_open();
    }
    return;
  }
  _onOpenComplete = std::move(on_open);
  // Set before Play, because without an animator the lid is drawn from this flag.
  _isOpen = true;
  if (_boxAnimator != nullptr) {
    _boxAnimator->Rebind();
  }
  Play(kOpenState);
  After(kOpenTime * _animTimeScale, [this] {
    // A close that came sooner keeps the lid shut.
    if (_isOpen) {
      Play(kOpenIdleState);
    }
    // Moved into a local first, so the callback may itself open the box and store a new one while
    // it runs. It runs even if a close has come in between.
    if (auto done = std::move(_onOpenComplete)) {
      done();
    }
  });
}

void GoalBoxModel::CloseBox(bool full, std::function<void()> on_closed) {
  if (!_isOpen) {
    if (on_closed) {
      on_closed();
    }
    return;
  }
  _onCloseComplete = std::move(on_closed);
  if (_boxAnimator != nullptr) {
    _boxAnimator->Rebind();
  }
  _isOpen = false;
  Play(kCloseState);
  float delay = kCloseTime * _animTimeScale;
  // A full box linked to others packs after its lid has closed, so the wait before on_closed grows
  // by the packing time.
  if (_isLinked && full) {
    After(delay, [this] {
      if (_packCompanionEff != nullptr) {
        _packCompanionEff->SetActive(true);
      }
      Play(kPackState);
      After(kLinkFullAfterPack, [this] { _isLinkFullCloseAnimEnd = true; });
    });
    delay += kPackTime / _animTimeScale;
  }
  if (_onCloseComplete) {
    After(delay, [this] {
      Play(kCloseIdleState);
      if (auto done = std::move(_onCloseComplete)) {
        done();
      }
    });
  }
}

void GoalBoxModel::PlayRibbonRemove(bool delayed) {
  if (delayed) {
    // Calls itself again without the delay, so both ways share the removal below.
    After(kRibbonRemoveDelay, [this] { PlayRibbonRemove(false); });
    return;
  }
  Play(kRemoveState);
  for (platform::ShapeRenderer* ribbon : _ribbonRenderers) {
    ribbon->GetGameObject().SetActive(false);
  }
}

void GoalBoxModel::ShowRealMat() {
  if (_colorCfg != nullptr) {
    SetColor(_colorCfg->Color);
  }
  PlayHideAppear();
}

void GoalBoxModel::PlayHideAppear() {
  if (_hideAppearEff != nullptr) {
    // Switching off and on again restarts an effect that is already active.
    _hideAppearEff->SetActive(false);
    _hideAppearEff->SetActive(true);
  }
}

bool GoalBoxModel::IsLidShut() const {
  if (_boxAnimator == nullptr) {
    return !_isOpen;
  }
  const std::string& state = _boxAnimator->CurrentState();
  // A closing lid counts as open until its clip has ended. The pack, remove and idle-closed states
  // all count as shut.
  const bool closing = state == kCloseState && _boxAnimator->IsPlaying();
  return !(state == kOpenState || state == kOpenIdleState || closing);
}

bool GoalBoxModel::IsRibbonShown() const {
  for (const platform::ShapeRenderer* ribbon : _ribbonRenderers) {
    if (ribbon->GetGameObject().ActiveSelf()) {
      return true;
    }
  }
  return false;
}

void GoalBoxModel::OnDestroy() {
  // The manager the box was made with may already be gone when the whole scene is torn down.
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    // Uses the same target as After; the delayed calls capture this box and mustn't run once it is
    // gone.
    tweens->KillTarget(&GetTransform());
  }
}

void GoalBoxModel::Play(const char* state) {
  if (_boxAnimator != nullptr) {
    _boxAnimator->SetSpeed(1 / _animTimeScale);
    // Starts from the beginning even if the state is already playing. ShowLid follows because it
    // reads the state set here.
    _boxAnimator->Play(state, 0, 0);
  }
  ShowLid();
}

void GoalBoxModel::SetColor(platform::Color color) {
  for (platform::ShapeRenderer* renderer : {_renderer_top, _renderer_botoom}) {
    if (renderer != nullptr) {
      renderer->SetColor(color);
    }
  }
}

void GoalBoxModel::ShowLid() {
  const bool shut = IsLidShut();
  if (_topTrans != nullptr) {
    _topTrans->SetActive(shut);
  }
  // An open box shows its inside.
  if (_renderer_botoom != nullptr) {
    _renderer_botoom->SetKind(shut ? platform::ShapeKind::Box : platform::ShapeKind::Ring);
  }
}

// All the box's waits go through here, so they get the target OnDestroy looks for and run on the
// real clock.
std::shared_ptr<platform::Tween> GoalBoxModel::After(float seconds, std::function<void()> call) {
  auto delay = tweens_->DelayedCall(seconds, std::move(call));
  delay->SetTarget(platform::TweenTarget::Of(GetTransform()));
  delay->SetClock(platform::TweenClock::Real);
  return delay;
}

}  // namespace escape
