/*
 * Moves a given list of men from a sub-station to a goal box in one joint sequence. Start finds
 * both views, opens the box, and for each man lowers the sub-station's count, hands his view to
 * the box and adds his flight. The sequence's completion reports the end, while Kill stops it
 * without a report. done_ keeps a finished or killed process from starting again.
 */
#include "levelscene/processes/ManCollectStationToGoalProcess.h"

#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace escape {

ManCollectStationToGoalProcess::ManCollectStationToGoalProcess(const EscapeCarrierSceneParts& scene,
                                                               int /*action_id*/, int sub_station_id,
                                                               int goal_id, std::vector<int> man_ids)
    : scene_(scene), sub_station_id_(sub_station_id), goal_id_(goal_id), man_ids_(std::move(man_ids)) {}

void ManCollectStationToGoalProcess::Start(std::function<void()> on_end) {
  if (done_) {
    return;
  }
  EscapeWorldZoneMono& world = scene_.World;
  EscapeGoalItemMono* box = world.Goal != nullptr ? world.Goal->FindItem(goal_id_) : nullptr;
  EscapeSubStation32Mono* sub_station =
      world.Station != nullptr ? world.Station->GetChild(sub_station_id_) : nullptr;
  // Both ends of the flight are needed, so nothing has been changed on the board when this path
  // ends the process.
  if (box == nullptr || sub_station == nullptr) {
    platform::Log::Error("ManCollectStationToGoalProcess: goal box ", goal_id_, " or sub-station ",
                         sub_station_id_, " has no view");
    done_ = true;
    if (on_end) {
      on_end();
    }
    return;
  }
  sequence_ = scene_.Tweens.CreateSequence();
  sequence_->SetId(platform::TweenId("EscapeAnim"));
  // Read once before the box starts to open, so all the men fly to the same point.
  const platform::Vector3 enter = box->GetEnterPosition();
  box->PreOpenBoxForCollect();
  const EscapeManFlightContext flights = scene_.Flights();
  for (const int man_id : man_ids_) {
    auto* man = world.Map != nullptr ? dynamic_cast<EscapeManMono*>(world.Map->FindContent(man_id)) : nullptr;
    // Done before the view is tested, so the sub-station's count drops even for a man who cannot
    // be shown. RemoveOwnCount runs first, and its result is what the removal of the shown content
    // works with.
    sub_station->LogicRemoveMonoContent(sub_station->RemoveOwnCount(man_id));
    if (man == nullptr) {
      platform::Log::Error("ManCollectStationToGoalProcess: man ", man_id, " has no view");
      continue;
    }
    platform::GameObject& object = man->GetGameObject();
    // The box becomes the parent before the flight is made, so the flight is built under the
    // parent it will play in.
    object.SetParent(&box->GetGameObject(), true);
    object.SetActive(true);
    std::shared_ptr<platform::Sequence> flight = man->PlayStationToGoal(flights, enter);
    // Join runs the flights side by side, so the longest decides the end: flights of 0.5 and 0.7
    // end the sequence at 0.7.
    sequence_->Join(flight);
    man->AttachToGoal(*box);
    // The box is told of one man at a time, with his own flight's duration, so its count can
    // follow each arrival instead of the end of the whole sequence.
    box->PlayStationToGoalCollect(flight->Duration(), 1);
  }
  sequence_->OnComplete([this, on_end = std::move(on_end)] {
    sequence_.reset();
    if (!done_) {
      done_ = true;
      if (on_end) {
        on_end();
      }
    }
  });
}

void ManCollectStationToGoalProcess::Kill() {
  // Set before the sequence is killed, so a completion raised by that does not call on_end.
  done_ = true;
  if (sequence_ != nullptr) {
    sequence_->Kill();
    sequence_.reset();
  }
}

}  // namespace escape
