/*
 * Runs one man's escape by handing his view the path and two callbacks, then passing the jump and
 * the end on to the rules. Init must come before Start, which takes its ids and tiles from there.
 * Start works once, and OnJump and OnEnd forward what the view reports. handle_ is set while the
 * move runs; OnEnd and Kill both clear it together with the stored callbacks, so nothing is
 * reported afterwards.
 */
#include "levelscene/processes/ManEscapeToHoleProcess.h"

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeManMoveContext.h"
#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"

namespace escape {

void ManEscapeToHoleProcess::Init(int action_id, int hole_id, int man_id,
                                  std::vector<EscapePathManager::HoleEnterTile> enter_tiles,
                                  bool force_escape_to_goal) {
  key_ = {action_id, man_id};
  hole_id_ = hole_id;
  enter_tiles_ = std::move(enter_tiles);
  force_escape_to_goal_ = force_escape_to_goal;
}

void ManEscapeToHoleProcess::Start(std::function<void()> on_jump, std::function<void()> on_end) {
  // Never restarted, and never started once killed.
  if (started_ || killed_) {
    return;
  }
  started_ = true;
  on_jump_ = std::move(on_jump);
  on_end_ = std::move(on_end);
  auto* man = dynamic_cast<EscapeManMono*>(context_.Map.FindContent(key_.ManId));
  const AbsEscapeTileContentMono* hole = context_.Map.FindContent(hole_id_);
  if (man == nullptr || hole == nullptr) {
    platform::Log::Error("ManEscapeToHoleProcess: man ", key_.ManId, " or hole ", hole_id_,
                         " has no view; the escape ends at once");
    // The jump comes before the end here too, so the rules see the same order as in a played
    // escape.
    OnJump();
    OnEnd();
    return;
  }
  man_ = platform::WeakHandle<EscapeManMono>(man);
  // The view's callbacks hold the process weakly, so a move that outlives it reports to nobody.
  const std::weak_ptr<ManEscapeToHoleProcess> self = weak_from_this();
  handle_ = man->PlayEscapeToHole(
      context_, enter_tiles_, hole_id_, hole->GetTransform().Position(),
      [self] {
        if (const auto process = self.lock()) {
          process->OnJump();
        }
      },
      [self] {
        if (const auto process = self.lock()) {
          process->OnEnd();
        }
      });
}

void ManEscapeToHoleProcess::OnJump() {
  if (on_jump_) {
    // Held: the rules may let go of this process from inside its own callback.
    const std::shared_ptr<ManEscapeToHoleProcess> keep = weak_from_this().lock();
    // Copied, because a Kill from inside the callback clears on_jump_ and would otherwise destroy
    // the function while it runs.
    const std::function<void()> jump = on_jump_;
    jump();
  }
}

void ManEscapeToHoleProcess::OnEnd() {
  // Cleared before the callback, so IsRunning is already false when the rules hear of the end.
  handle_.reset();
  on_jump_ = nullptr;
  // Taken out of the member first, so a second OnEnd, or one after Kill, finds nothing to call.
  std::function<void()> end = std::move(on_end_);
  on_end_ = nullptr;
  if (end) {
    const std::shared_ptr<ManEscapeToHoleProcess> keep = weak_from_this().lock();
    end();
  }
}

void ManEscapeToHoleProcess::Kill() {
  killed_ = true;
  // Both callbacks go before the sequence is killed, so nothing it raises while stopping can reach
  // the rules.
  on_jump_ = nullptr;
  on_end_ = nullptr;
  // After a normal end the handle is empty, so a late Kill leaves the man's view alone.
  if (handle_ != nullptr) {
    handle_->Kill();
    handle_.reset();
    // The jump and the fall are sequences of their own on his transform.
    if (EscapeManMono* man = man_.Get()) {
      man->KillMoves();
    }
  }
}

}  // namespace escape
