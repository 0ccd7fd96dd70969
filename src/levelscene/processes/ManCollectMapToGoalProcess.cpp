/*
 * Supplies the map-to-goal variant of the task-queue carrier. Board moves each man's view from the
 * map to the goal box and gives him to the carrier. OnSubmitted then shows the carrier and starts
 * the box's collecting, and SendOff sends the carrier away and finishes the collecting with the
 * same man count. The box is looked up again at each step, and the box's part is skipped when it
 * has no view.
 */
#include "levelscene/processes/ManCollectMapToGoalProcess.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

constexpr platform::Vector3 kAboveBox{0, 2, 0.5};

EscapeGoalItemMono* FindBox(const EscapeCarrierSceneParts& scene, int goal_id) {
  return scene.World.Goal != nullptr ? scene.World.Goal->FindItem(goal_id) : nullptr;
}

// Runs before the base class is built, so it takes the scene as an argument. A box at (1, 0, 4)
// puts the carrier at (1, 2, 4.5); a missing box is logged and gives the origin.
platform::Vector3 CarrierPlace(const EscapeCarrierSceneParts& scene, int goal_id) {
  const EscapeGoalItemMono* box = FindBox(scene, goal_id);
  if (box == nullptr) {
    platform::Log::Error("ManCollectMapToGoalProcess: goal box ", goal_id, " has no view");
    return {};
  }
  return box->GetTransform().Position() + kAboveBox;
}

}  // namespace

ManCollectMapToGoalProcess::ManCollectMapToGoalProcess(const EscapeCarrierSceneParts& scene, int goal_id,
                                                       int first_man_id, int task_count)
    : TaskQueueCarrierProcess(scene, UfoType::Goal, CarrierPlace(scene, goal_id), first_man_id, kStep, true),
      goal_id_(goal_id),
      total_man_count_(task_count + 1),
      close_delay_(scene.Loader.JumpParam().GoalBoxClose_Delay_After_CollectFromMap) {}

EscapeGoalItemMono* ManCollectMapToGoalProcess::Box() const {
  return FindBox(scene_, goal_id_);
}

void ManCollectMapToGoalProcess::Board(const CarrierTask& task, EscapeManMono& man) {
  EscapeGoalItemMono* box = Box();
  // Leaves before the map releases the man, so without a box he stays the map's content.
  if (box == nullptr) {
    return;
  }
  man.GetGameObject().SetActive(false);
  // The box owns the man from now on: the map lets his view go before the box can be destroyed.
  if (scene_.World.Map != nullptr) {
    scene_.World.Map->ReleaseContent(task.ManId);
  }
  man.GetGameObject().SetParent(&box->GetGameObject(), true);
  man.AttachToGoal(*box);
  // The raw box pointer is used later only after this weak handle has shown that the box still
  // exists; otherwise the target is the origin.
  const platform::WeakHandle<platform::GameObject> box_object = box->GetGameObject().Handle();
  Carrier()->HandleManEnter(man, [box_object, box] {
    return box_object.Get() != nullptr ? box->GetEnterPosition() : platform::Vector3{};
  });
}

void ManCollectMapToGoalProcess::OnSubmitted() {
  Carrier()->PlayAppearAni(false);
  if (EscapeGoalItemMono* box = Box()) {
    // The box gets two delays built on close_delay_: with 0.5, opening is given 0.75 here and
    // closing 1.2 in SendOff.
    box->PlayManMonoCollectStart(false, close_delay_ + kOpenCountExtra, total_man_count_);
  }
}

void ManCollectMapToGoalProcess::SendOff() {
  // Tweens still running on the carrier are stopped first, so they cannot work against the
  // disappearing animation.
  Carrier()->KillTweens();
  std::weak_ptr<TaskQueueCarrierProcess> self = weak_from_this();
  Carrier()->PlayDisappearAni(
      ManIds(),
      [self] {
        if (auto process = self.lock()) {
          // The weak pointer is of the base type, so it is cast back to this class to reach
          // FireEnd.
          std::static_pointer_cast<ManCollectMapToGoalProcess>(process)->FireEnd();
        }
      },
      [self] {
        if (auto process = self.lock()) {
          // Ending and destruction are separate callbacks: the rules hear of the end from the
          // first, while the second keeps the carrier for kDestroyAfter more.
          std::static_pointer_cast<ManCollectMapToGoalProcess>(process)->WillKillAndDestroyAfter(
              kDestroyAfter);
        }
      });
  if (EscapeGoalItemMono* box = Box()) {
    box->PlayManMonoCollectEnd(close_delay_ + kCloseCountExtra, total_man_count_);
  }
}

}  // namespace escape
