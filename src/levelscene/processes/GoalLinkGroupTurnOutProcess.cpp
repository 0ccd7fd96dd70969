/*
 * Plays one link group's turn-out on the goal view and reports its end once. Start checks that the
 * view and the group exist, hands the animation to the view and keeps its handle. The end comes
 * from the view's callback, or inside Start when something is missing. done_ is shared by all the
 * paths, so a finished or killed process neither starts nor reports again.
 */
#include "levelscene/processes/GoalLinkGroupTurnOutProcess.h"

#include "platform/core/Log.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/LinkGroup.h"

namespace escape {

GoalLinkGroupTurnOutProcess::GoalLinkGroupTurnOutProcess(EscapeGoalMono* goal, int link_id,
                                                         CalculateTurnInfoResult result)
    : goal_(goal), link_id_(link_id), result_(std::move(result)) {}

void GoalLinkGroupTurnOutProcess::Start(std::function<void()> on_end) {
  if (done_) {
    return;
  }
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const LinkGroup* group = nullptr;
  if (data != nullptr && data->IsLoaded()) {
    // The id is looked for first, so GetLinkGroup is asked for listed ids alone; an unlisted one
    // leaves group null and takes the error path below.
    const std::vector<int> ids = data->GoalData().GetLinkIds();
    if (std::find(ids.begin(), ids.end(), link_id_) != ids.end()) {
      group = &data->GoalData().GetLinkGroup(link_id_);
    }
  }
  if (goal_ == nullptr || group == nullptr) {
    platform::Log::Error("GoalLinkGroupTurnOutProcess: link ", link_id_, " has no view or no group");
    done_ = true;
    if (on_end) {
      on_end();
    }
    return;
  }
  // Held weakly, so a callback kept by the view neither prolongs this process nor reaches it after
  // its destruction.
  std::weak_ptr<GoalLinkGroupTurnOutProcess> self = weak_from_this();
  handle_ = goal_->PlayTurnOutLinkGroup(*group, result_, [self, on_end = std::move(on_end)] {
    const auto process = self.lock();
    if (process == nullptr || process->done_) {
      return;
    }
    // Set before on_end, so a Start or completion arriving from inside that callback returns at
    // once.
    process->done_ = true;
    process->handle_.reset();
    if (on_end) {
      on_end();
    }
  });
}

void GoalLinkGroupTurnOutProcess::Kill() {
  // Set before Dispose, so a completion it may raise is dropped and on_end stays uncalled.
  done_ = true;
  if (handle_ != nullptr) {
    handle_->Dispose();
    handle_.reset();
  }
}

}  // namespace escape
