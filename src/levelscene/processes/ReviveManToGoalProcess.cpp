/*
 * Builds a revive flight by finding the man and the box, attaching him, asking the derived Fly for
 * the movement and telling the box how long it takes. Both lookups come before any change, so a
 * failed build leaves the man hidden or shown as he was.
 */
#include "levelscene/processes/ReviveManToGoalProcess.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace escape {

std::shared_ptr<platform::Sequence> ReviveManToGoalProcess::Build() {
  EscapeWorldZoneMono& world = scene_.World;
  auto* man = world.Map != nullptr ? dynamic_cast<EscapeManMono*>(world.Map->FindContent(man_id_)) : nullptr;
  if (man == nullptr) {
    platform::Log::Error("[", Name(), "] contentMono is null, _manId=", man_id_);
    return nullptr;
  }
  EscapeGoalItemMono* box = world.Goal != nullptr ? world.Goal->FindItem(goal_id_) : nullptr;
  if (box == nullptr) {
    platform::Log::Error("[", Name(), "] goalMono is null, _goalId=", goal_id_);
    return nullptr;
  }
  man->GetGameObject().SetActive(true);
  // Attached before Fly is called, so the derived flights work on a man who already belongs to the
  // box.
  man->AttachToGoal(*box);
  auto sequence = scene_.Tweens.CreateSequence();
  sequence->SetId(EscapeGameController::kBoardTweenId);
  sequence->Append(Fly(*man, scene_.Flights(), box->GetEnterPosition()));
  // The duration is read only after the flight is appended; before that the sequence is empty and
  // would not tell the box the flight's length.
  box->PlayManMonoCollectStart(true, sequence->Duration(), 1);
  return sequence;
}

}  // namespace escape
