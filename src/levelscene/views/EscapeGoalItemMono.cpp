/*
 * Runs one goal box from creation to destruction. Collects lower the shown count in two delayed
 * halves and close the box once none is pending; layout calls move it along its lane; it leaves
 * either alone or together with its link. Delayed calls and sequences are targeted at the box's
 * transform, so OnWillDestroy can kill them before the object goes. The layout index, ice count,
 * leaving flag and linked pack state together decide whether the count label shows.
 */
#include "levelscene/views/EscapeGoalItemMono.h"

#include "framework/AudioManager.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeBoxIceMono.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/GoalBoxModel.h"
#include "levelscene/views/GoalInnerBox.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeGoalItemData.h"

namespace escape {

void EscapeGoalItemMono::OnCreate(EscapeGoalGroupMono& lane, const EscapeGoalItemData& data, int index,
                                  EscapeSceneResLoader& loader, platform::TweenManager& tweens,
                                  const ManJumpAniParam& param) {
  lane_ = &lane;
  data_ = &data;
  loader_ = &loader;
  tweens_ = &tweens;
  close_delay_ = param.GoalBoxClose_Delay_After_CollectFromMap;
  // Parts already assigned are kept; the lookup by child name just fills the gaps.
  if (_text == nullptr) {
    if (platform::GameObject* text = GetGameObject().FindChild("Text")) {
      _text = text->GetComponent<EscapeWorldLabel>();
    }
  }
  if (_icePos == nullptr) {
    _icePos = GetGameObject().FindChild("IcePos");
  }
  if (_innerBox == nullptr) {
    if (platform::GameObject* inside = GetGameObject().FindChild("InnerBox")) {
      _innerBox = inside->GetComponent<GoalInnerBox>();
    }
  }
  if (_icePos != nullptr) {
    _icePos->SetActive(false);
  }
  if (_goalBoxModel != nullptr) {
    _goalBoxModel->OnCreate(data, loader.ColorConfig(), tweens, param.GoalBox_AnimTimeScale);
  } else {
    platform::Log::Error("EscapeGoalItemMono: box ", data.Id(), " has no box model");
  }
  layout_index_ = index;
  ice_count_ = data.IceRemainLockNum();
  ui_count_ = data.RemainNeedCount();
  ShowCount(ui_count_);
  // Goes by the index alone; InitializeIce evaluates the label again once ice is set up.
  SetLabelVisible(index == 0);
}

void EscapeGoalItemMono::OnLayout(platform::Vector3 local_position) {
  // A leaving box ignores the lane's layout, so a snap can't pull it back out of its exit
  // animation.
  if (!is_destroying_) {
    GetTransform().SetLocalPosition(local_position);
  }
}

platform::Vector3 EscapeGoalItemMono::GetEnterPosition() const {
  if (_innerBox == nullptr) {
    return GetTransform().Position();
  }
  const platform::Bounds& inside = _innerBox->_bounds;
  // The middle of the inner box's top face, worked out in its local space and then converted to
  // world space.
  return _innerBox->GetTransform().TransformPoint(inside.center + platform::Vector3{0, inside.extents.y, 0});
}

void EscapeGoalItemMono::ReceiveMan(platform::GameObject& man) {
  if (_innerBox == nullptr) {
    platform::Log::Error("EscapeGoalItemMono: box ", GoalId(), " has no inner box to keep a man");
    return;
  }
  _innerBox->ReceiveMan(man);
}

std::size_t EscapeGoalItemMono::ReceivedManCount() const {
  return _innerBox != nullptr ? _innerBox->ReceivedManCount() : 0;
}

bool EscapeGoalItemMono::UpdateTextNumberActiveState(bool dry_run) {
  // A front box with an ice count of 2 keeps its label hidden until PlayIceUnlock sets the count
  // to 0.
  const bool visible =
      layout_index_ == 0 && !is_destroying_ && !IsLinkedFullCloseAnimEnd() && ice_count_ <= 0;
  if (!dry_run) {
    SetLabelVisible(visible);
  }
  return visible;
}

void EscapeGoalItemMono::PreOpenBoxForCollect() {
  OpenBox();
}

void EscapeGoalItemMono::PlayManMonoCollectStart(bool auto_count, float delay, int count) {
  // Counted as pending from the start, so an earlier collect that ends meanwhile doesn't close the
  // box. Without auto_count the caller must follow with PlayManMonoCollectEnd and the same count,
  // or the pending number never returns to zero.
  collecting_count_ += count;
  if (auto_count) {
    UpdateUICount(delay, count);
  }
  OpenBox();
}

void EscapeGoalItemMono::PlayManMonoCollectEnd(float delay, int count) {
  UpdateUICount(delay, count);
}

// Doesn't open the box; if it is shut when the count lands, UpdateUICount leaves it shut.
void EscapeGoalItemMono::PlayStationToGoalCollect(float duration, int count) {
  collecting_count_ += count;
  UpdateUICount(duration, count);
}

void EscapeGoalItemMono::UpdateUICount(float delay, int count) {
  // The label changes halfway through, the stored count at the end. With ui_count_ 3, count 1 and
  // delay 0.4, the label reads 2 after 0.2 s, while UiCount() stays 3 until 0.4 s.
  After(delay / 2, false, [this, count, delay] {
    ShowCount(ui_count_ - count);
    After(delay / 2, false, [this, count, delay] {
      ui_count_ -= count;
      collected_count_ += count;
      ShowCount(ui_count_);
      collecting_count_ -= count;
      // With two single collects pending, the first to finish leaves one and returns here; the
      // last one closes the box.
      if (collecting_count_ > 0 || !IsBoxOpen()) {
        return;
      }
      const bool full = collected_count_ >= data_->GoalCount();
      if (full) {
        SetLabelVisible(false);
      }
      CloseBox(full, {});
    });
  });
}

void EscapeGoalItemMono::OpenBox() {
  if (_goalBoxModel != nullptr) {
    _goalBoxModel->OpenBox({});
  }
}

void EscapeGoalItemMono::CloseBox(bool full, std::function<void()> on_closed) {
  if (_goalBoxModel != nullptr) {
    _goalBoxModel->CloseBox(full, std::move(on_closed));
  } else if (on_closed) {
    // Without a model there is no closing to wait for, so the callback runs at once and a turn-out
    // still reaches its end.
    on_closed();
  }
}

void EscapeGoalItemMono::ShowRealMat() {
  if (_goalBoxModel != nullptr) {
    _goalBoxModel->ShowRealMat();
  }
}

bool EscapeGoalItemMono::IsBoxOpen() const {
  return _goalBoxModel != nullptr && _goalBoxModel->IsBoxOpen();
}

void EscapeGoalItemMono::InitializeIce(int remain) {
  ice_count_ = remain;
  if (_icePos != nullptr) {
    // Ice already placed under IcePos is reused; a new one is made when none is found.
    ice_ = _icePos->GetComponentInChildren<EscapeBoxIceMono>(true);
    if (ice_ == nullptr && loader_ != nullptr) {
      ice_ = EscapeComponentFactory(*loader_).CreateBoxIce(*_icePos);
    }
    if (ice_ != nullptr) {
      ice_object_ = ice_->GetGameObject().Handle();
      ice_->Init(remain);
    }
    _icePos->SetActive(true);
  }
  UpdateTextNumberActiveState(false);
}

void EscapeGoalItemMono::PlayIceScoreUpdate(int remain) {
  ice_count_ = remain;
  if (EscapeBoxIceMono* ice = IceView()) {
    ice->UpdateScore(remain);
  }
}

void EscapeGoalItemMono::PlayIceUnlock() {
  ice_count_ = 0;
  if (EscapeBoxIceMono* ice = IceView()) {
    ice->UnlockIce();
  }
  // Once let go, IceView returns null, so later score updates and OnWillDestroy leave the unlocked
  // ice alone.
  ice_ = nullptr;
  ice_object_ = {};
  UpdateTextNumberActiveState(false);
}

EscapeBoxIceMono* EscapeGoalItemMono::IceView() const {
  platform::GameObject* ice = ice_object_.Get();
  // The raw pointer is handed out only while the weak handle shows its object alive and not being
  // destroyed.
  return ice != nullptr && !ice->IsDestroying() ? ice_ : nullptr;
}

std::shared_ptr<platform::Sequence> EscapeGoalItemMono::DoLayoutAnim(platform::Vector3 local_position,
                                                                     int new_index) {
  // Takes effect before the move plays, so a lane layout or label check during the slide already
  // uses the new slot.
  layout_index_ = new_index;
  auto sequence = tweens_->CreateSequence();
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  sequence->Append(platform::TransformTweens(*tweens_, GetTransform())
                       .Move(local_position, kLayoutMoveTime, platform::Space::Self));
  if (new_index == 0) {
    sequence->InsertCallback(0.1f, [this] {
      // A dry run, because a hidden box must not show its count yet. The result is kept for the
      // delayed reveal, where label and real material appear together. At normal speed that is
      // about 0.5 s into the sequence, after the 0.3 s move has ended.
      const bool show = UpdateTextNumberActiveState(true);
      if (!data_->IsHidden()) {
        SetLabelVisible(show);
        return;
      }
      if (reveal_delay_ != nullptr) {
        reveal_delay_->Kill();
      }
      reveal_delay_ = After(0.4f, true, [this, show] {
        SetLabelVisible(show);
        ShowRealMat();
      });
    });
  }
  return sequence;
}

void EscapeGoalItemMono::PlayTurnOutAndDestroy() {
  is_destroying_ = true;
  // The rules forget a box's data once it turns out, before the close ends.
  const bool was_hidden = data_->IsHidden();
  // The exit effects wait for the lid: the callback shows a hidden box's real material, schedules
  // the release of the men, plays ribbon and shadow, and starts the countdown to destruction. The
  // lane has already dropped the box by then, so nothing there points to it when it goes.
  CloseBox(true, [this, was_hidden] {
    if (was_hidden) {
      ShowRealMat();
    }
    if (_innerBox != nullptr) {
      _innerBox->ReleaseLater(close_delay_);
    }
    if (_goalBoxModel != nullptr) {
      _goalBoxModel->PlayRibbonRemove(true);
    }
    if (_shadowCloseAnim != nullptr) {
      _shadowCloseAnim->Play(kShadowCloseState);
    }
    SetLabelVisible(false);
    if (destroy_delay_ != nullptr) {
      destroy_delay_->Kill();
    }
    // Runs on the real clock, so changes to the game's time scale neither stretch nor shorten the
    // wait.
    destroy_delay_ = After(kDestroyAfterClose, true, [this] {
      OnWillDestroy();
      GetGameObject().Destroy();
    });
    if (AudioManager::HasInstance()) {
      AudioManager::Instance().PlaySound("HoleClear", kHoleClearDelay);
    }
  });
}

std::shared_ptr<platform::Sequence> EscapeGoalItemMono::PlayLinkFullWillDestroy() {
  is_destroying_ = true;
  // Leaves the lane before flying, so the lane's following slide doesn't include this box.
  if (lane_ != nullptr) {
    lane_->RemoveItem(*this);
  }
  auto sequence = tweens_->CreateSequence();
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  sequence->Append(
      platform::TransformTweens(*tweens_, GetTransform()).MoveAxis(platform::Axis::Y, kLinkFlightY, 0.3f));
  sequence->AppendCallback([this] {
    // The connector goes once, with whichever of its boxes comes first.
    if (platform::GameObject* connector = connector_.Get()) {
      if (auto* link = connector->GetComponent<EscapeGoalConnectorMono>()) {
        link->Release();
      }
    }
    OnWillDestroy();
    GetGameObject().Destroy();
  });
  return sequence;
}

void EscapeGoalItemMono::OnWillDestroy() {
  // Pending callbacks capture this box, so they must be killed before its object is destroyed. The
  // object itself is left to the caller.
  if (tweens_ != nullptr) {
    tweens_->KillTarget(&GetTransform());
    tweens_->KillTarget(&GetGameObject());
    tweens_->KillTarget(this);
  }
  reveal_delay_.reset();
  destroy_delay_.reset();
  if (EscapeBoxIceMono* ice = IceView()) {
    ice->Release();
  }
}

void EscapeGoalItemMono::OnBindConnector(EscapeGoalConnectorMono& connector) {
  connector_ = connector.GetGameObject().Handle();
}

int EscapeGoalItemMono::GoalId() const {
  return data_ != nullptr ? data_->Id() : 0;
}

bool EscapeGoalItemMono::IsLinkedFullCloseAnimEnd() const {
  // A box without a model answers false, so a link turn-out waits for it until the time limit.
  return _goalBoxModel != nullptr && _goalBoxModel->IsLinkedFullCloseAnimEnd();
}

void EscapeGoalItemMono::ShowCount(int count) {
  if (_text != nullptr) {
    _text->SetText(std::to_string(count));
  }
}

void EscapeGoalItemMono::SetLabelVisible(bool visible) {
  if (_text != nullptr) {
    _text->GetGameObject().SetActive(visible);
  }
}

std::shared_ptr<platform::Tween> EscapeGoalItemMono::After(float seconds, bool real_time,
                                                           std::function<void()> call) {
  auto delay = tweens_->DelayedCall(seconds, std::move(call));
  // This target is what lets OnWillDestroy find and kill the call.
  delay->SetTarget(platform::TweenTarget::Of(GetTransform()));
  delay->SetClock(real_time ? platform::TweenClock::Real : platform::TweenClock::Scaled);
  return delay;
}

}  // namespace escape
