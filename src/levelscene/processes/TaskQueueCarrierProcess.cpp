/*
 * Takes men aboard one carrier and sends it off after the last of them. The constructor builds the
 * carrier hidden, AddTask boards a man and starts a timed step, and SubmitEnd stores the end
 * callback. Both SubmitEnd and the end of the last running step call TryFireEnd, and whichever
 * comes later gets through to the derived SendOff. Without a carrier the callback fires directly;
 * otherwise firing it is left to the derived class.
 */
#include "levelscene/processes/TaskQueueCarrierProcess.h"

#include <algorithm>

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {
namespace {

// Falls back to 1 when there is no data, no record or the content is not a man. The colour comes
// through the out parameter, and the call's return value is not used.
int CarrierColor(int first_man_id) {
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const IEscapeTileContentData* man = data != nullptr ? data->MapData().FindContent(first_man_id) : nullptr;
  if (man == nullptr || man->GetContentType() != MapElementType::Man) {
    return 1;
  }
  int color = 1;
  man->IsCollectableToGoal(color);
  return color;
}

}  // namespace

TaskQueueCarrierProcess::TaskQueueCarrierProcess(const EscapeCarrierSceneParts& scene, UfoType type,
                                                 platform::Vector3 position, int first_man_id,
                                                 float step_seconds, bool hide_man_after_step)
    : scene_(scene), step_seconds_(step_seconds), hide_man_after_step_(hide_man_after_step) {
  platform::GameObject* root =
      scene.World.EffectRoot != nullptr ? scene.World.EffectRoot : &scene.World.GetGameObject();
  platform::GameObject* object = scene.Loader.Instantiate("EscapeUFO", root);
  if (object == nullptr) {
    platform::Log::Error("TaskQueueCarrierProcess: the carrier template \"EscapeUFO\" cannot be built");
    return;
  }
  carrier_ = object->GetComponent<EscapeUFOMono>();
  if (carrier_ == nullptr) {
    platform::Log::Error("TaskQueueCarrierProcess: the carrier template \"EscapeUFO\" has no EscapeUFOMono");
    // carrier_object_ stays empty on this path, so Carrier() gives null and SubmitEnd later fires
    // the end without a send-off.
    object->Destroy();
    return;
  }
  carrier_object_ = object->Handle();
  object->GetTransform().SetPosition(position);
  EscapeComponentFactory factory(scene.Loader);
  carrier_->Init(type, CarrierColor(first_man_id), factory, scene.Flights(),
                 scene.Loader.JumpParam().GoalBox_AnimTimeScale);
  object->SetActive(false);
}

// carrier_ is a raw pointer that outlives its object, so the weak handle decides whether it may be
// used.
EscapeUFOMono* TaskQueueCarrierProcess::Carrier() const {
  return carrier_object_.Get() != nullptr ? carrier_ : nullptr;
}

EscapeManMono* TaskQueueCarrierProcess::ManView(int man_id) const {
  return scene_.World.Map != nullptr ? dynamic_cast<EscapeManMono*>(scene_.World.Map->FindContent(man_id))
                                     : nullptr;
}

void TaskQueueCarrierProcess::AddTask(const CarrierTask& task, std::function<void()> on_task_end) {
  // Tasks are still accepted between SubmitEnd and the send-off, and a step started then delays
  // the send-off until it has run out.
  if (killed_ || sent_off_) {
    return;
  }
  // Recorded before the view check, so ManIds also lists men who are skipped.
  man_ids_.insert(task.ManId);
  EscapeManMono* view = ManView(task.ManId);
  if (view == nullptr || Carrier() == nullptr) {
    if (RequiresManView()) {
      platform::Log::Error("TaskQueueCarrierProcess: man ", task.ManId, " has no view to carry");
    }
    return;
  }
  Board(task, *view);
  auto step = scene_.Tweens.CreateSequence();
  step->AppendInterval(step_seconds_);
  if (hide_man_after_step_) {
    step->AppendCallback([man = view->GetGameObject().Handle()] {
      if (platform::GameObject* object = man.Get()) {
        object->SetActive(false);
      }
    });
  }
  steps_.push_back(step);
  std::weak_ptr<TaskQueueCarrierProcess> self = weak_from_this();
  // The step's own callback holds the step weakly; a strong reference would keep it alive through
  // itself.
  std::weak_ptr<platform::Sequence> weak_step = step;
  step->OnComplete([self, weak_step, on_task_end = std::move(on_task_end)] {
    if (auto process = self.lock()) {
      process->OnSingleTaskEnd(weak_step.lock(), on_task_end);
    }
  });
}

void TaskQueueCarrierProcess::OnSingleTaskEnd(const std::shared_ptr<platform::Sequence>& step,
                                              const std::function<void()>& on_task_end) {
  if (killed_) {
    return;
  }
  // The task callback may release the last outside reference, and the step list is still needed
  // after it.
  const auto keep_alive = shared_from_this();
  // The step is still listed while its callback runs. If that callback calls SubmitEnd on the last
  // step, TryFireEnd sees one step and returns, and the call below sends the carrier off once the
  // list is empty.
  if (on_task_end) {
    on_task_end();
  }
  steps_.erase(std::remove(steps_.begin(), steps_.end(), step), steps_.end());
  if (steps_.empty()) {
    TryFireEnd();
  }
}

void TaskQueueCarrierProcess::SubmitEnd(std::function<void()> on_end) {
  if (killed_ || submitted_) {
    return;
  }
  on_end_ = std::move(on_end);
  submitted_ = true;
  // Comes before TryFireEnd, so the derived class hears of the submission before SendOff even when
  // no step is running and both happen in this call.
  if (Carrier() != nullptr) {
    OnSubmitted();
  }
  TryFireEnd();
}

void TaskQueueCarrierProcess::TryFireEnd() {
  if (killed_ || !submitted_ || sent_off_ || !steps_.empty()) {
    return;
  }
  // Set before SendOff, so a nested call cannot send the carrier twice and AddTask takes no more
  // men.
  sent_off_ = true;
  if (Carrier() == nullptr) {
    FireEnd();
    return;
  }
  SendOff();
}

void TaskQueueCarrierProcess::FireEnd() {
  if (killed_ || !on_end_) {
    return;
  }
  const auto keep_alive = shared_from_this();
  // Moved to a local first, so a second FireEnd finds nothing to run and a Kill from inside the
  // callback does not destroy the function being executed.
  const std::function<void()> on_end = std::move(on_end_);
  on_end_ = nullptr;
  on_end();
}

void TaskQueueCarrierProcess::KillSteps() {
  // Iterates over a copy with the member already emptied, so changes to steps_ during a kill
  // cannot disturb the loop.
  const auto steps = steps_;
  steps_.clear();
  for (const auto& step : steps) {
    step->Kill();
  }
}

void TaskQueueCarrierProcess::WillKillAndDestroyAfter(float real_seconds) {
  on_end_ = nullptr;
  if (EscapeUFOMono* carrier = Carrier()) {
    carrier->KillTweens();
  }
  KillSteps();
  // Captures the weak handle instead of this, so the delayed destroy works after the process is
  // gone and does nothing if the object went earlier.
  auto destroy = scene_.Tweens.DelayedCall(real_seconds, [carrier = carrier_object_] {
    if (platform::GameObject* object = carrier.Get()) {
      object->Destroy();
    }
  });
  destroy->SetClock(platform::TweenClock::Real);
}

void TaskQueueCarrierProcess::Kill() {
  // Set first, so any step or end callback reached during the teardown returns early.
  killed_ = true;
  on_end_ = nullptr;
  if (platform::GameObject* object = carrier_object_.Get()) {
    carrier_->KillTweens();
    object->Destroy();
  }
  carrier_object_ = {};
  KillSteps();
}

}  // namespace escape
