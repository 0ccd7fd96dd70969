#include "levelscene/views/EscapeNormalHoleMono.h"

#include "framework/ConstGroups.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/input/EscapeVibrateUtil.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeHoleIceMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/SingleHoleMono.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {

void EscapeNormalHoleMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  data_ = &dynamic_cast<const EscapeTileContent_NormalHole&>(data);
  factory_ = &factory;
  id_ = data_->GetContentId();
  color_id_ = data_->ColorId();
  ice_remain_ = data_->RemainIceLimitCount();
  ShowModel(factory);
  if (data_->IsIceLimit()) {
    SetClickEnable(false, "IceLimit");
    if (_iceMono != nullptr) {
      _iceMono->Init(data_->RemainIceLimitCount());
    }
  } else {
    SetClickEnable(true, "");
  }
  if (_lockRoot != nullptr) {
    if (data_->IsLocked()) {
      if (platform::GameObject* lock = factory.CreateHoleLock(factory.Colors().Get(color_id_), *_lockRoot)) {
        lock_view_ = lock->Handle();
      }
    }
    if (data_->HasKey()) {
      if (platform::GameObject* key = factory.CreateHoleLockKey(data_->KeyColorId(), *_lockRoot)) {
        key_view_ = key->Handle();
        const platform::Color color = factory.Colors().Get(data_->KeyColorId()).Color;
        for (platform::ShapeRenderer* shape : key->GetComponentsInChildren<platform::ShapeRenderer>(true)) {
          shape->SetColor(color);
        }
      }
    }
  }
  UpdateLimitUI();
  UpdateBombLimitUI(true, true);
  running_to_this_man_count_ = 0;
  listened_ = EscapeDataManager::Instance();
  if (listened_ != nullptr) {
    listened_->Listener().HoleListeners.Add(this);
    listened_->Listener().ManEscapeProcessListener.Add(this);
  }
}

void EscapeNormalHoleMono::ShowModel(EscapeComponentFactory& factory) {
  if (_goalModelPos == nullptr) {
    return;
  }
  int second_color = 0;
  int second_need = 0;
  const bool second_layer = data_->IsSecondLayerActive(second_color, second_need);
  const EscapeColorConfig::Item& item = factory.Colors().Get(second_layer ? second_color : color_id_);
  SingleHoleMono* model = nullptr;
  platform::Color inner = item.Color;
  if (!second_layer && data_->IsMultiColorHole()) {
    model = factory.CreateMultiColorHoleModel(*_goalModelPos);
    inner = factory.Colors().Get(data_->MultiColorId()).Color;
  } else {
    model = factory.CreateHoleModel(item, *_goalModelPos);
  }
  if (model != nullptr) {
    model->GetTransform().SetLocalEulerAngles({EscapeMapDefine::GemGlobalRotate.X,
                                               EscapeMapDefine::GemGlobalRotate.Y,
                                               EscapeMapDefine::GemGlobalRotate.Z});
    model->SetColors(item.Color, inner);
    model_ = platform::WeakHandle<SingleHoleMono>(model);
  }
}

void EscapeNormalHoleMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(data_->Covers()));
}

void EscapeNormalHoleMono::OnRelease() {
  KillTweens();
  StopListening();
  data_ = nullptr;
  std::function<void()> release_anim = std::move(on_release_anim_action_);
  on_release_anim_action_ = nullptr;
  if (release_anim) {
    release_anim();
  }
}

void EscapeNormalHoleMono::StopListening() {
  if (listened_ != nullptr && EscapeDataManager::Instance() == listened_) {
    listened_->Listener().HoleListeners.Remove(this);
    listened_->Listener().ManEscapeProcessListener.Remove(this);
  }
  listened_ = nullptr;
}

void EscapeNormalHoleMono::KillTweens() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, GetTransform()).Kill();
  }
}

void EscapeNormalHoleMono::Pulse(double scale, float duration) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    return;
  }
  KillTweens();
  std::shared_ptr<platform::Tweener> pulse =
      platform::TransformTweens(*tweens, GetTransform()).Scale(scale, duration);
  pulse->SetLoops(2, platform::LoopType::Yoyo);
  pulse->OnComplete([this] { GetTransform().SetLocalScale(platform::Vector3::One()); });
}

void EscapeNormalHoleMono::PlayClickEff() {
  Pulse(kClickScale, kClickDuration);
}

void EscapeNormalHoleMono::PlayRainbowEff() {
  Pulse(kRainbowScale, kRainbowDuration);
}

void EscapeNormalHoleMono::OnHoleCollectManAnimStart(int /*man_id*/, int hole_id, int /*action_id*/,
                                                     IEscapeTileContentData& /*man*/) {
  if (hole_id != id_) {
    return;
  }
  if (running_to_this_man_count_++ == 0) {
    if (SingleHoleMono* model = model_.Get()) {
      model->PlayInhaleEffect();
    }
  }
}

void EscapeNormalHoleMono::OnHoleCollectManAnimEnd(int /*man_id*/, int hole_id, int /*action_id*/,
                                                   IEscapeTileContentData& /*man*/) {
  if (hole_id != id_) {
    return;
  }
  EscapeVibrateUtil::PerformHoleCollectMan(GetEngine().GetClock().Time());
  // A man collected without a start here (the carrier prop) leaves the count alone.
  if (running_to_this_man_count_ > 0 && --running_to_this_man_count_ == 0) {
    if (SingleHoleMono* model = model_.Get()) {
      model->StopInhaleEffect();
    }
  }
}

void EscapeNormalHoleMono::OnManEscapeStartJump(int /*action_id*/, int hole_id, int /*man_id*/) {
  if (hole_id != id_) {
    return;
  }
  if (SingleHoleMono* model = model_.Get()) {
    model->PlayManEnter();
  }
}

void EscapeNormalHoleMono::SetClickEnable(bool b, const std::string& reason) {
  if (reason.empty()) {
    click_enable_ = b;
    return;
  }
  AbsEscapeTileContentMono::SetClickEnable(b, reason);
}

const platform::ShapeRenderer* EscapeNormalHoleMono::MainShape() const {
  const SingleHoleMono* model = model_.Get();
  return model != nullptr ? model->Band() : nullptr;
}

std::string EscapeNormalHoleMono::LimitCounterText() const {
  int second_color = 0;
  int second_need = 0;
  if (data_ == nullptr) {
    return {};
  }
  if (data_->IsSecondLayerActive(second_color, second_need)) {
    return std::to_string(second_need);
  }
  return data_->IsLimit() ? std::to_string(data_->RemainLimitCount()) : std::string();
}

void EscapeNormalHoleMono::UpdateLimitUI() {
  if (_limitText != nullptr) {
    _limitText->SetText(LimitCounterText());
  }
  if (_bombText != nullptr) {
    _bombText->SetText(data_ != nullptr && data_->IsBombLimit()
                           ? std::to_string(data_->RemainBombLimitCount())
                           : std::string());
  }
  if (_iceText != nullptr) {
    _iceText->SetText(data_ != nullptr && data_->IsIceLimit() && ice_remain_ > 0 ? std::to_string(ice_remain_)
                                                                                 : std::string());
  }
}

void EscapeNormalHoleMono::PlayLimitOverHidden() {
  SetClickEnable(false, "LimitOver");
  on_release_anim_action_ = [this] {
    platform::TweenManager* tweens = platform::TweenManager::Current();
    GetGameObject().SetActive(true);
    if (tweens == nullptr) {
      GetGameObject().SetActive(false);
      return;
    }
    std::shared_ptr<platform::Tweener> shrink =
        platform::TransformTweens(*tweens, GetTransform()).Scale(0.0, kLimitOverDuration);
    shrink->OnComplete([this] { GetGameObject().SetActive(false); });
  };
}

void EscapeNormalHoleMono::PlaySecondLayerHoleHidden() {
  SetClickEnable(false, "SecondLayerHidden");
  UpdateLimitUI();
  int second_color = 0;
  int second_need = 0;
  if (data_ == nullptr || data_->IsSecondLayerActive(second_color, second_need) || factory_ == nullptr) {
    return;
  }
  if (SingleHoleMono* model = model_.Get()) {
    model->PlaySecondLayerHide();
  }
  ShowModel(*factory_);
  SingleHoleMono* shown = model_.Get();
  std::shared_ptr<platform::Tween> grow = shown != nullptr ? shown->PlayFirstLayerShow() : nullptr;
  // The reason itself is dropped (not only the flag), so that later locks and unlocks open the hole again.
  if (grow == nullptr) {
    SetClickEnable(true, "SecondLayerHidden");
    return;
  }
  grow->OnComplete([this] { SetClickEnable(true, "SecondLayerHidden"); });
}

void EscapeNormalHoleMono::DecreaseIceLimit(int count) {
  ice_remain_ =
      _iceMono != nullptr ? _iceMono->DecreaseScore(count, common_const::IceCubeRatio) : ice_remain_ - count;
  if (ice_remain_ <= 0) {
    SetClickEnable(true, "IceLimit");
  }
  UpdateLimitUI();
}

void EscapeNormalHoleMono::UpdateBombLimitUI(bool init_mode, bool has_man_of_color) {
  UpdateLimitUI();
  if (_bombLimitObj == nullptr || data_ == nullptr) {
    return;
  }
  const int left = data_->RemainBombLimitCount();
  if (!data_->IsBombLimit() || !has_man_of_color || (left <= 0 && init_mode)) {
    _bombLimitObj->SetActive(false);
    return;
  }
  _bombLimitObj->SetActive(true);
  if (_hourGlassSkeleton == nullptr) {
    return;
  }
  if (left > 0) {
    _hourGlassSkeleton->SetTimeScale(1);
    if (left <= 3) {
      _hourGlassSkeleton->SetAnimation(0, "warn", true);
    } else if (init_mode) {
      _hourGlassSkeleton->SetAnimation(0, "idle", true);
    } else {
      _hourGlassSkeleton->SetAnimation(0, "steps", false);
      _hourGlassSkeleton->AddAnimation(0, "idle", true, 0);
    }
    return;
  }
  _hourGlassSkeleton->SetTimeScale(0.5);
  _hourGlassSkeleton->SetAnimation(0, "broken", false);
  _hourGlassSkeleton->AddAnimation(0, "broken_loop", true, 0);
  if (_bombSandEffect != nullptr) {
    _bombSandEffect->GetGameObject().SetActive(true);
    _bombSandEffect->Play();
  }
}

std::shared_ptr<platform::Tween> EscapeNormalHoleMono::PlayPrepareUnlock(platform::TweenManager& tweens) {
  platform::GameObject* lock = lock_view_.Get();
  if (lock == nullptr) {
    return tweens.DelayedCall(0, {});
  }
  platform::TransformTweens(tweens, lock->GetTransform()).Kill();
  auto ready = platform::TransformTweens(tweens, lock->GetTransform())
                   .ShakeScale(kPrepareUnlockSeconds, {{0.1, 0.1, 0.1}, 6, 90.0f, true});
  return ready;
}

std::shared_ptr<platform::Tween> EscapeNormalHoleMono::PlayKeyMoveToLock(platform::TweenManager& tweens,
                                                                         EscapeNormalHoleMono& locked) {
  std::shared_ptr<platform::Sequence> flight = tweens.CreateSequence();
  flight->SetId(EscapeGameController::kBoardTweenId);
  flight->SetTarget(platform::TweenTarget::Of(GetGameObject()));
  platform::GameObject* key = key_view_.Get();
  if (key == nullptr) {
    return flight;
  }
  platform::GameObject* lock = locked.LockView();
  platform::GameObject& root = lock != nullptr ? *lock : locked.GetGameObject();
  key->SetParent(&root, true);
  const platform::TransformTweens moves(tweens, key->GetTransform());
  const platform::Vector3 p0 = key->GetTransform().LocalPosition();
  const platform::Vector3 entry{0, 0, 0};
  const platform::Vector3 control{p0.x + (entry.x - p0.x) * 0.3, p0.y + (entry.y - p0.y) * 0.3,
                                  p0.z - kKeyArcBack};
  flight->Insert(kKeyScaleDelay, moves.Scale(1.0, kKeyScale));
  flight->Insert(0, moves.MovePath({control, entry}, kKeyFlight, platform::PathType::QuadraticBezier, 10,
                                   platform::Space::Self));
  flight->Insert(0, moves.Rotate({0, 0, 0}, kKeyFlight));
  flight->AppendCallback([this] {
    if (platform::GameObject* flown = key_view_.Get()) {
      flown->SetActive(false);
    }
    key_view_ = {};
  });
  return flight;
}

std::shared_ptr<platform::Tween> EscapeNormalHoleMono::PlayUnlockByKey(platform::TweenManager& tweens) {
  std::shared_ptr<platform::Sequence> unlock = tweens.CreateSequence();
  unlock->SetId(EscapeGameController::kBoardTweenId);
  unlock->SetTarget(platform::TweenTarget::Of(GetGameObject()));
  platform::GameObject* lock = lock_view_.Get();
  if (lock == nullptr) {
    return unlock;
  }
  unlock->Append(platform::TransformTweens(tweens, lock->GetTransform()).Scale(0.0, kUnlockSeconds));
  unlock->AppendCallback([this] {
    if (platform::GameObject* opened = lock_view_.Get()) {
      opened->SetActive(false);
    }
    lock_view_ = {};
  });
  return unlock;
}

}  // namespace escape
