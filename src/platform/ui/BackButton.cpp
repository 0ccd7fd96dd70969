/*
 * Queues back presses by the frame they are due in and hands them to the live handlers during the
 * engine's input phase. Press only records a frame number; FrameUpdate takes out the due entries
 * and Deliver makes the calls, so no handler runs inside Press. The queue is kept sorted, which
 * lets FrameUpdate look at its front alone.
 */
#include "platform/ui/BackButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"

#include <algorithm>

namespace platform {

BackButton::BackButton(Engine& engine) : engine_(engine) {
  engine_.AddUpdater(FramePhase::Input, *this);
}

BackButton::~BackButton() {
  engine_.RemoveUpdater(*this);
}

void BackButton::Press(std::int64_t frame) {
  // A press made during frame 10 is due in frame 11 at the earliest, whether 0 or 10 was asked
  // for. A handler that presses again therefore cannot keep FrameUpdate's loop running within one
  // frame.
  const std::int64_t due = std::max(frame, engine_.GetClock().FrameCount() + 1);
  pending_frames_.insert(std::upper_bound(pending_frames_.begin(), pending_frames_.end(), due), due);
}

void BackButton::AddHandler(Component& owner, std::function<void()> handler) {
  handlers_.push_back({++last_id_, owner.Handle(), std::move(handler)});
}

void BackButton::RemoveHandlers(const Component& owner) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.owner.Key() == &owner; });
}

std::size_t BackButton::HandlerCount() const {
  return static_cast<std::size_t>(std::count_if(
      handlers_.begin(), handlers_.end(), [](const Handler& handler) { return handler.owner.IsAlive(); }));
}

void BackButton::FrameUpdate(const Clock& clock) {
  while (!pending_frames_.empty() && pending_frames_.front() <= clock.FrameCount()) {
    // Taken out before delivery, since a handler may call Press and change the queue.
    pending_frames_.erase(pending_frames_.begin());
    Deliver();
  }
}

void BackButton::Deliver() {
  // Handlers of dead owners can stay listed until the next delivery, which is why HandlerCount
  // filters them itself.
  std::erase_if(handlers_, [](const Handler& handler) { return !handler.owner.IsAlive(); });
  // Handlers may add or remove handlers while the press goes round: each is looked up again before its call.
  std::vector<std::uint64_t> listening;
  // Ids come from a rising counter, so they still name the same handler after the vector has grown
  // or shrunk.
  for (const Handler& handler : handlers_) {
    listening.push_back(handler.id);
  }
  for (const std::uint64_t id : listening) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const Handler& handler) { return handler.id == id; });
    if (found == handlers_.end() || !found->owner.IsAlive()) {
      continue;
    }
    // The call may change the list, so it runs on a copy of the handler.
    const Handler handler = *found;
    GuardedCall(handler.call, [&] {
      return "back button handler of " +
             (handler.owner.IsAlive() ? handler.owner->Describe() : "a gone component");
    });
  }
}

}  // namespace platform
