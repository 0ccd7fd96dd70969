/*
 * Turns queued pointer events into handler calls. Enqueue sorts each event in by its due frame;
 * FrameUpdate takes out the due ones and hands them to Deliver, which picks the press, move,
 * release or cancel step. These steps share press_, which holds a value from a press until its
 * release or cancel. Release and cancel empty it before they call any handler and go on with a
 * copy.
 */
#include "platform/ui/PointerInput.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/PointerPressWatchers.h"
#include "platform/ui/UIRaycaster.h"

#include <algorithm>

namespace platform {

// The destructor uses the engine again to unregister, so the engine must outlive this object.
PointerInput::PointerInput(Engine& engine) : engine_(engine) {
  engine_.AddUpdater(FramePhase::Input, *this);
}

PointerInput::~PointerInput() {
  engine_.RemoveUpdater(*this);
}

void PointerInput::Enqueue(PointerEventKind kind, Vector2 position, std::int64_t frame) {
  const std::int64_t next_frame = engine_.GetClock().FrameCount() + 1;
  // With the frame count at 7, a frame of 0 or 5 becomes 8, while 12 stays 12.
  const std::int64_t due = std::max(frame, next_frame);
  // The upper bound lies behind events already due in the same frame, which keeps them in queue
  // order; a lower bound would reverse them.
  const auto later =
      std::upper_bound(queue_.begin(), queue_.end(), due,
                       [](std::int64_t value, const QueuedEvent& queued) { return value < queued.frame; });
  queue_.insert(later, QueuedEvent{kind, position, due});
}

void PointerInput::FrameUpdate(const Clock& clock) {
  // Due events leave the queue before any is delivered, because an Enqueue from a handler changes
  // queue_ and would upset a loop over it.
  std::vector<QueuedEvent> due;
  while (!queue_.empty() && queue_.front().frame <= clock.FrameCount()) {
    due.push_back(queue_.front());
    queue_.erase(queue_.begin());
  }
  // Handlers may queue more; those wait for their own frame.
  for (const QueuedEvent& event : due) {
    Deliver(event);
  }
}

void PointerInput::Deliver(const QueuedEvent& event) {
  // A cancel's position is ignored, so Position() keeps the pointer's last place.
  if (event.kind != PointerEventKind::Cancel) {
    position_ = event.position;
  }
  switch (event.kind) {
    case PointerEventKind::Down:
      PressAt(event.position);
      return;
    case PointerEventKind::Move:
      MoveTo(event.position);
      return;
    case PointerEventKind::Up:
      ReleaseAt(event.position);
      return;
    case PointerEventKind::Cancel:
      CancelPress();
      return;
  }
}

GameObject* PointerInput::HitObject(Vector2 position) const {
  Graphic* hit = UIRaycaster::Raycast(engine_, position);
  return hit != nullptr ? &hit->GetGameObject() : nullptr;
}

// A press that finds no handler is recorded too, since a later drag searches from press_hit and
// not from press_target.
void PointerInput::PressAt(Vector2 position) {
  if (press_) {
    CancelPress();
  }
  GameObject* hit = HitObject(position);
  GameObject* down_target = PointerDispatch::FindHandler<IPointerDownHandler>(hit);
  GameObject* click_target = PointerDispatch::FindHandler<IPointerClickHandler>(hit);
  Press press;
  press.data.position = position;
  press.data.press_position = position;
  press.data.press_hit = WeakHandle<GameObject>(hit);
  press.data.press_target = WeakHandle<GameObject>(down_target != nullptr ? down_target : click_target);
  press.click_target = WeakHandle<GameObject>(click_target);
  // Stored before the handlers run, so IsPressed() is already true for them; they get the stored
  // data itself, and what they write there stays with the press.
  press_ = press;
  if (down_target != nullptr) {
    PointerDispatch::Execute<IPointerDownHandler>(
        *down_target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(press_->data); });
  }
  PointerPressWatchers::NotifyPress(hit);
}

void PointerInput::MoveTo(Vector2 position) {
  if (!press_) {
    return;
  }
  // Must come before the position is overwritten. A press at x 100 moved to 104 and then 112 gives
  // deltas of 4 and 8; the second move is 12 pixels from the press, so it begins the drag and is
  // also sent as its first OnDrag.
  press_->data.delta = position - press_->data.position;
  press_->data.position = position;
  if (!press_->data.dragging && (position - press_->data.press_position).Magnitude() >= kDragThreshold) {
    BeginDrag();
  }
  // Checked again after BeginDrag, which leaves dragging false when it finds no drag handler.
  if (!press_ || !press_->data.dragging) {
    return;
  }
  if (GameObject* target = press_->data.drag_target.Get()) {
    PointerEventData data = press_->data;
    PointerDispatch::Execute<IDragHandler>(*target, [&](IDragHandler& handler) { handler.OnDrag(data); });
  }
}

// When nothing handles drags the press stays as it was: it can still click, and each later move at
// or past the threshold searches again.
void PointerInput::BeginDrag() {
  GameObject* target = PointerDispatch::FindHandler<IDragHandler>(press_->data.press_hit.Get());
  if (target == nullptr) {
    return;
  }
  press_->data.dragging = true;
  press_->data.drag_target = WeakHandle<GameObject>(target);
  GameObject* pressed = press_->data.press_target.Get();
  // An object that handles both the press and the drag keeps its press, so at the release it hears
  // OnPointerUp before OnEndDrag.
  if (pressed != target) {
    // Taken from a button inside a scroll list: the button lets go and does not click.
    press_->click_target = {};
    // Cleared so that the release or cancel ending the drag does not reach the button a second
    // time.
    press_->data.press_target = {};
    if (pressed != nullptr) {
      PointerEventData data = press_->data;
      PointerDispatch::Execute<IPointerUpHandler>(
          *pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    }
  }
  if (press_) {
    PointerEventData data = press_->data;
    PointerDispatch::Execute<IBeginDragHandler>(
        *target, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
  }
}

// Takes the press as a parameter because both callers have already emptied press_.
void PointerInput::EndDrag(Press& press) {
  if (!press.data.dragging) {
    return;
  }
  if (GameObject* target = press.data.drag_target.Get()) {
    PointerDispatch::Execute<IEndDragHandler>(
        *target, [&](IEndDragHandler& handler) { handler.OnEndDrag(press.data); });
  }
}

void PointerInput::ReleaseAt(Vector2 position) {
  if (!press_) {
    return;
  }
  Press press = *press_;
  press_.reset();
  press.data.delta = position - press.data.position;
  press.data.position = position;
  if (GameObject* target = press.data.press_target.Get()) {
    PointerDispatch::Execute<IPointerUpHandler>(
        *target, [&](IPointerUpHandler& handler) { handler.OnPointerUp(press.data); });
  }
  GameObject* click_target = press.click_target.Get();
  if (click_target != nullptr &&
      PointerDispatch::FindHandler<IPointerClickHandler>(HitObject(position)) == click_target) {
    PointerDispatch::Execute<IPointerClickHandler>(
        *click_target, [&](IPointerClickHandler& handler) { handler.OnPointerClick(press.data); });
  }
  EndDrag(press);
}

// Like ReleaseAt but without a click, and the data keeps the position and delta of the last move.
void PointerInput::CancelPress() {
  if (!press_) {
    return;
  }
  Press press = *press_;
  press_.reset();
  if (GameObject* target = press.data.press_target.Get()) {
    PointerDispatch::Execute<IPointerCancelHandler>(
        *target, [&](IPointerCancelHandler& handler) { handler.OnPointerCancel(press.data); });
  }
  EndDrag(press);
}

}  // namespace platform
