/*
 * Shows one hole on the board and plays its reactions to clicks, running men, ice, bombs, locks
 * and layer changes. OnCreate reads the record, builds the model, lock and key, and registers for
 * the model's news; OnRelease undoes the registration and drops the record, so methods that can
 * run later check it for null. Child views are reached through weak handles, because they can
 * vanish before the hole does. Clicks are blocked under named reasons, and the step that ends a
 * block passes the same name again.
 */
#include "levelscene/views/EscapeNormalHoleMono.h"

#include "framework/ConstGroups.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/input/EscapeVibrateUtil.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeHoleIceMono.h"
#include "levelscene/views/EscapeHoleLockKeyMono.h"
#include "levelscene/views/EscapeHoleLockMono.h"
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
namespace {

// The main model and the corner flag share this rotation, so PromoteCornerFlag animates just
// position and scale.
platform::Vector3 GemRotation() {
  return {EscapeMapDefine::GemGlobalRotate.X, EscapeMapDefine::GemGlobalRotate.Y,
          EscapeMapDefine::GemGlobalRotate.Z};
}

}  // namespace

void EscapeNormalHoleMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  // A reference cast throws std::bad_cast for a record of another kind, so nothing below runs with
  // a wrong type.
  data_ = &dynamic_cast<const EscapeTileContent_NormalHole&>(data);
  factory_ = &factory;
  id_ = data_->GetContentId();
  color_id_ = data_->ColorId();
  ice_remain_ = data_->RemainIceLimitCount();
  // Needs data_ and color_id_ set above, since the model is chosen from them.
  ShowModel(factory);
  if (data_->IsIceLimit()) {
    // DecreaseIceLimit lifts this block with the same "IceLimit" string once the count reaches
    // zero.
    SetClickEnable(false, "IceLimit");
    if (_iceMono != nullptr) {
      _iceMono->Init(data_->RemainIceLimitCount());
    }
  } else {
    SetClickEnable(true, "");
  }
  if (_lockRoot != nullptr) {
    if (data_->IsLocked()) {
      const EscapeColorConfig::Item& item = factory.Colors().Get(color_id_);
      if (EscapeHoleLockMono* lock = factory.CreateHoleLock(item, *_lockRoot)) {
        lock->OnCreate(item);
        // The handle watches the lock's object while lock_ keeps the typed pointer; LockView
        // combines the two. The key below works the same way.
        lock_view_ = lock->GetGameObject().Handle();
        lock_ = lock;
      }
    }
    if (data_->HasKey()) {
      if (EscapeHoleLockKeyMono* key = factory.CreateHoleLockKey(data_->KeyColorId(), *_lockRoot)) {
        key->OnCreate(factory.Colors().Get(data_->KeyColorId()));
        key_view_ = key->GetGameObject().Handle();
        key_ = key;
      }
    }
  }
  UpdateLimitUI();
  // In init mode a bomb with nothing left is hidden instead of playing its break.
  UpdateBombLimitUI(true, true);
  running_to_this_man_count_ = 0;
  // The manager is remembered so that StopListening can tell whether it is still the current one.
  listened_ = EscapeDataManager::Instance();
  if (listened_ != nullptr) {
    listened_->Listener().HoleListeners.Add(this);
    listened_->Listener().ManEscapeProcessListener.Add(this);
  }
}

// Runs at creation and again from PlaySecondLayerHoleHidden, when the record no longer reports a
// second layer and the first-layer branch is taken. model_ changes only if a model was built.
void EscapeNormalHoleMono::ShowModel(EscapeComponentFactory& factory) {
  if (_goalModelPos == nullptr) {
    return;
  }
  int second_color = 0;
  int second_need = 0;
  SingleHoleMono* model = nullptr;
  if (data_->IsSecondLayerActive(second_color, second_need)) {
    const EscapeColorConfig::Item& item = factory.Colors().Get(second_color);
    model = factory.CreateHoleModel(item, *_goalModelPos);
    if (model != nullptr) {
      model->SetColors(item.Color, item.Color);
    }
    // With the second layer on top, the first layer is still shown, as the corner flag.
    ShowCornerFlag(factory);
  } else {
    model = CreateFirstLayerModel(factory, *_goalModelPos);
  }
  if (model != nullptr) {
    model->GetTransform().SetLocalEulerAngles(GemRotation());
    model_ = platform::WeakHandle<SingleHoleMono>(model);
  }
}

SingleHoleMono* EscapeNormalHoleMono::CreateFirstLayerModel(EscapeComponentFactory& factory,
                                                            platform::GameObject& parent) {
  const EscapeColorConfig::Item& item = factory.Colors().Get(color_id_);
  if (data_->IsMultiColorHole()) {
    SingleHoleMono* model = factory.CreateMultiColorHoleModel(parent);
    if (model != nullptr) {
      model->SetColors(item.Color, factory.Colors().Get(data_->MultiColorId()).Color);
    }
    return model;
  }
  SingleHoleMono* model = factory.CreateHoleModel(item, parent);
  if (model != nullptr) {
    // A one-colour hole passes its colour twice, where the two-colour model above gets two
    // different ones.
    model->SetColors(item.Color, item.Color);
  }
  return model;
}

void EscapeNormalHoleMono::ShowCornerFlag(EscapeComponentFactory& factory) {
  // A living flag is kept, so repeated calls don't stack a second one.
  if (_secondHoleCornerPos == nullptr || corner_flag_.Get() != nullptr) {
    return;
  }
  SingleHoleMono* flag = CreateFirstLayerModel(factory, GetGameObject());
  if (flag == nullptr) {
    return;
  }
  platform::Transform& pose = _secondHoleCornerPos->GetTransform();
  // The local pose is copied from the marker, so the marker has to share the flag's parent space,
  // that of the hole object.
  flag->GetTransform().SetLocalPosition(pose.LocalPosition());
  flag->GetTransform().SetLocalEulerAngles(GemRotation());
  flag->GetTransform().SetLocalScale(pose.LocalScale());
  corner_flag_ = platform::WeakHandle<SingleHoleMono>(flag);
}

void EscapeNormalHoleMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(data_->Covers()));
}

void EscapeNormalHoleMono::OnRelease() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    if (EscapeHoleLockMono* lock = LockView()) {
      lock->OnRelease(*tweens);
    }
    if (EscapeHoleLockKeyMono* key = KeyView()) {
      key->OnRelease(*tweens);
    }
  }
  // Killed before the release animation starts below, because that animation scales the same
  // transform and would be stopped with the rest.
  KillTweens();
  StopListening();
  data_ = nullptr;
  // Moved to a local and cleared before the call, so a second OnRelease can't play it again. The
  // explicit null is needed because a moved-from function has no specified content.
  std::function<void()> release_anim = std::move(on_release_anim_action_);
  on_release_anim_action_ = nullptr;
  if (release_anim) {
    release_anim();
  }
}

void EscapeNormalHoleMono::StopListening() {
  // The stored pointer is followed only while it is still the current manager; one that was
  // replaced may be gone. Clearing it below makes a repeated call, from OnRelease and then
  // OnDestroy, do nothing.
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
  // Stops a pulse still in progress, so two tweens don't drive the same scale.
  KillTweens();
  std::shared_ptr<platform::Tweener> pulse =
      platform::TransformTweens(*tweens, GetTransform()).Scale(scale, duration);
  // Two yoyo loops go out and back, for a click 1 to 1.07 to 1. A pulse that interrupted another
  // starts from an in-between scale and returns there, so completion sets exactly 1.
  pulse->SetLoops(2, platform::LoopType::Yoyo);
  pulse->OnComplete([this] { GetTransform().SetLocalScale(platform::Vector3::One()); });
}

void EscapeNormalHoleMono::PlayClickEff() {
  EscapeHoleLockMono* lock = LockView();
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // A locked hole answers a click through its lock; once the lock view is gone or the record
  // released, the hole itself pulses.
  if (lock != nullptr && data_ != nullptr && data_->IsLocked() && tweens != nullptr) {
    lock->PlayClick(*tweens);
    return;
  }
  Pulse(kClickScale, kClickDuration);
}

void EscapeNormalHoleMono::PlayRainbowEff() {
  Pulse(kRainbowScale, kRainbowDuration);
}

void EscapeNormalHoleMono::OnHoleCollectManAnimStart(int /*man_id*/, int hole_id, int /*action_id*/,
                                                     IEscapeTileContentData& /*man*/) {
  // News arrives for other holes as well, so the id is compared first.
  if (hole_id != id_) {
    return;
  }
  // The old value is tested, so the first runner (0 to 1) starts the effect and a second one (1 to
  // 2) leaves it running.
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
  // Comes before the count check, so a man without a counted start still gives a haptic.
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

// An active second layer takes precedence: if it needs 4 men and the hole itself has 9 left, the
// text is 4, and 9 once that layer is gone.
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
    // Ice shows the view's own count, which DecreaseIceLimit lowers, while the other counters are
    // read from the record. Zero or less gives an empty label.
    _iceText->SetText(data_ != nullptr && data_->IsIceLimit() && ice_remain_ > 0 ? std::to_string(ice_remain_)
                                                                                 : std::string());
  }
}

void EscapeNormalHoleMono::PlayLimitOverHidden() {
  SetClickEnable(false, "LimitOver");
  // Clicks are blocked at once, but the shrink waits for OnRelease, which runs it after killing
  // the older tweens. It captures this, so OnDestroy discards it.
  on_release_anim_action_ = [this] {
    platform::TweenManager* tweens = platform::TweenManager::Current();
    // Activated first, so the shrink is visible even if the object was switched off before the
    // release.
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
  // The record must have left the second layer before this call; while it is still active, only
  // the click block and the counter change.
  if (data_ == nullptr || data_->IsSecondLayerActive(second_color, second_need) || factory_ == nullptr) {
    return;
  }
  // Must run before model_ is pointed at the first layer below, or the hide would play on the
  // wrong model.
  if (SingleHoleMono* model = model_.Get()) {
    model->PlaySecondLayerHide();
  }
  if (SingleHoleMono* flag = corner_flag_.Get()) {
    PromoteCornerFlag(*flag);
    return;
  }
  // Without a corner flag the first layer is built anew and grows in; clicks open again when that
  // ends.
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

void EscapeNormalHoleMono::PromoteCornerFlag(SingleHoleMono& flag) {
  corner_flag_ = {};
  // From here inhale and jump effects go to the former flag, and the empty corner handle lets
  // ShowCornerFlag build another.
  model_ = platform::WeakHandle<SingleHoleMono>(&flag);
  SetLabelAlpha(0);
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (_goalModelPos != nullptr) {
    flag.GetGameObject().SetParent(_goalModelPos, true);
  }
  // Without a tween manager the end pose, the visible label and the open click state are set at
  // once.
  if (tweens == nullptr) {
    flag.GetTransform().SetLocalPosition({0, 0, 0});
    flag.GetTransform().SetLocalScale(platform::Vector3::One());
    SetLabelAlpha(1);
    SetClickEnable(true, "SecondLayerHidden");
    return;
  }
  const platform::TransformTweens moves(*tweens, flag.GetTransform());
  std::shared_ptr<platform::Sequence> promote = tweens->CreateSequence();
  promote->SetTarget(platform::TweenTarget::Of(GetGameObject()));
  promote->Append(moves.Move({0, 0, 0}, kCornerFlagMove, platform::Space::Self));
  // Join runs the scale alongside the move, so the callback follows when both are done.
  promote->Join(moves.Scale(1.0, kCornerFlagMove));
  promote->AppendCallback([this, tweens] {
    // Clicks open as soon as the flag arrives; the label's 0.3 second fade doesn't hold them back.
    SetClickEnable(true, "SecondLayerHidden");
    if (_limitText != nullptr) {
      EscapeWorldLabel* label = _limitText;
      tweens
          ->ToAlpha([label] { return label->GetColor(); }, [label](platform::Color c) { label->SetColor(c); },
                    1.0, kLabelFadeDuration)
          ->SetTarget(platform::TweenTarget::Of(GetGameObject()));
    }
  });
}

void EscapeNormalHoleMono::SetLabelAlpha(double alpha) {
  if (_limitText != nullptr) {
    // The colour is read back first, so only its alpha changes.
    platform::Color color = _limitText->GetColor();
    color.a = alpha;
    _limitText->SetColor(color);
  }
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
  // Hidden when there is no bomb, when the caller reports no man of the colour, or when nothing is
  // left at setup. Reaching zero in play passes on to the break below.
  if (!data_->IsBombLimit() || !has_man_of_color || (left <= 0 && init_mode)) {
    _bombLimitObj->SetActive(false);
    return;
  }
  _bombLimitObj->SetActive(true);
  if (_hourGlassSkeleton == nullptr) {
    return;
  }
  if (left > 0) {
    // Restores normal speed, since the broken branch leaves the skeleton at half speed.
    _hourGlassSkeleton->SetTimeScale(1);
    // With 3 or fewer left the warning loops, at setup as well. With 5 left, setup goes straight
    // to idle, while a change in play shows one step and then queues idle behind it.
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
  if (EscapeHoleLockMono* lock = LockView()) {
    return lock->PlayPrepareUnlock(tweens);
  }
  // An empty tween stands in for a missing lock, so the caller can append the result without a
  // null check.
  return tweens.DelayedCall(0, {});
}

std::shared_ptr<platform::Tween> EscapeNormalHoleMono::PlayKeyMoveToLock(platform::TweenManager& tweens,
                                                                         EscapeNormalHoleMono& locked) {
  std::shared_ptr<platform::Sequence> flight = tweens.CreateSequence();
  flight->SetId(EscapeGameController::kBoardTweenId);
  flight->SetTarget(platform::TweenTarget::Of(GetGameObject()));
  EscapeHoleLockKeyMono* key = KeyView();
  // Without a key the empty sequence is returned, which still fits into the caller's chain.
  if (key == nullptr) {
    return flight;
  }
  EscapeHoleLockMono* lock = locked.LockView();
  // If the lock view is already gone, the key flies to the locked hole itself with a default entry
  // pose.
  platform::GameObject& root = lock != nullptr ? lock->GetGameObject() : locked.GetGameObject();
  const EscapeHoleLockMono::KeyEnterPose entry =
      lock != nullptr ? lock->GetKeyEnterPos() : EscapeHoleLockMono::KeyEnterPose{};
  flight->Append(key->PlayMoveToLock(tweens, root, entry));
  flight->AppendCallback([this] {
    // Looked up again on arrival, because the key object may have gone during the flight. Clearing
    // the handle then makes KeyView give null.
    if (EscapeHoleLockKeyMono* flown = KeyView()) {
      flown->EndMoveAndHide();
    }
    key_view_ = {};
  });
  return flight;
}

std::shared_ptr<platform::Tween> EscapeNormalHoleMono::PlayUnlockByKey(platform::TweenManager& tweens) {
  std::shared_ptr<platform::Sequence> unlock = tweens.CreateSequence();
  unlock->SetId(EscapeGameController::kBoardTweenId);
  unlock->SetTarget(platform::TweenTarget::Of(GetGameObject()));
  EscapeHoleLockMono* lock = LockView();
  if (lock == nullptr) {
    return unlock;
  }
  unlock->Append(lock->PlayUnlock(tweens));
  // Hiding waits until the opening has played. With the handle cleared, LockView gives null and
  // later clicks pulse the hole.
  unlock->AppendCallback([this] {
    if (EscapeHoleLockMono* opened = LockView()) {
      opened->EndUnlockAndHide();
    }
    lock_view_ = {};
  });
  return unlock;
}

EscapeHoleLockMono* EscapeNormalHoleMono::LockView() const {
  // lock_ is not reset when the lock's object goes away, so it may be used only while the handle
  // still resolves; callers should come through here instead of reading the field.
  return lock_view_.Get() != nullptr ? lock_ : nullptr;
}

EscapeHoleLockKeyMono* EscapeNormalHoleMono::KeyView() const {
  // The same rule holds for key_, which outlives its object as a bare pointer.
  return key_view_.Get() != nullptr ? key_ : nullptr;
}

}  // namespace escape
