/*
 * Shows a seat block's free count and tint, and puts announced display changes into order. Each
 * announcement takes the next sequence number at once, but its change enters pending_ only when it
 * is due, and ApplyNext runs nothing except the number right after the last one executed. With a
 * tween manager ApplyNext reschedules itself until pending_ is empty; without one the queue is
 * drained in a loop. The label and the background have one tween each, which a newer change stops
 * or replaces.
 */
#include "levelscene/views/EscapeSubStation32Mono.h"

#include <charconv>

#include "levelscene/views/EscapeColorConfig.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeSubStationData.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {
namespace {

// The seat markers' place inside the design bounds, as fractions of the half extents.
constexpr double kSeatSpanX = 0.75;
constexpr double kSeatSpanZ = 0.85;

platform::Color Mix(platform::Color from, platform::Color to, double amount) {
  return from + (to - from) * amount;
}

}  // namespace

void EscapeSubStation32Mono::OnCreate(const EscapeSubStationData& data, const EscapeColorConfig* colors,
                                      platform::TweenManager* tweens) {
  data_ = &data;
  colors_ = colors;
  tweens_ = tweens;
  if (_bgSprite != nullptr) {
    // The colour found here is the one a tint blends away from and an untint returns to, so the
    // sprite has to be set beforehand.
    plain_color_ = _bgSprite->GetColor();
  }
  UnloadData();
  own_.clear();
  UpdateCountText(0);
}

void EscapeSubStation32Mono::UnloadData() {
  pending_.clear();
  is_processing_ = false;
  *alive_ = false;
  // Frame calls already scheduled by ApplyNext hold the old flag, now false, and do nothing. The
  // new flag serves the calls made from here on, and with both counters at 0 the next number
  // expected is 1.
  alive_ = std::make_shared<bool>(true);
  ui_sequence_id_ = 0;
  last_executed_sequence_id_ = 0;
}

void EscapeSubStation32Mono::OnDestroy() {
  *alive_ = false;
  pending_.clear();
}

void EscapeSubStation32Mono::SetAdaptScale(double scale) {
  adapt_scale_ = scale;
}

platform::Bounds EscapeSubStation32Mono::AdaptedBounds() const {
  return {_bounds.center, _bounds.extents * adapt_scale_};
}

platform::Vector3 EscapeSubStation32Mono::GetSeatWorldPosition(int seat_index) const {
  const platform::Vector3 lb = GetTransform().TransformPoint(
      {-_bounds.extents.x * kSeatSpanX, _bounds.extents.y, -_bounds.extents.z * kSeatSpanZ});
  const platform::Vector3 rt = GetTransform().TransformPoint(
      {_bounds.extents.x * kSeatSpanX, _bounds.extents.y, _bounds.extents.z * kSeatSpanZ});
  const int column = seat_index % ColumnCount;
  const int line = seat_index / ColumnCount;
  return {lb.x + (rt.x - lb.x) / (ColumnCount - 1) * column, lb.y,
          rt.z - (rt.z - lb.z) / (LineCount - 1) * line};
}

void EscapeSubStation32Mono::LogicAddMonoContent(float delay, int man_id, bool tint) {
  // Numbered now rather than when the delay ends, so a delayed seat holds back what follows. If
  // this add gets 1 and waits, a removal announced meanwhile gets 2 and stays in pending_ until 1
  // has run.
  const int sequence = ++ui_sequence_id_;
  auto change = [this, man_id, tint] {
    if (tint) {
      TryStainColor(man_id);
    }
    UpdateCountText(GetLogicOwnCount());
  };
  if (tweens_ == nullptr || delay <= 0) {
    File(sequence, std::move(change));
    return;
  }
  auto wait =
      tweens_->DelayedCall(delay, [this, sequence, change = std::move(change)] { File(sequence, change); });
  wait->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeSubStation32Mono::LogicRemoveMonoContent(bool removed) {
  if (!removed) {
    return;
  }
  const int sequence = ++ui_sequence_id_;
  // Counted at the announcement, unlike an add, which counts when its turn comes. A removal that
  // emptied the block therefore still untints it, and an add queued behind it can tint it again.
  const int own = GetLogicOwnCount();
  File(sequence, [this, own] {
    if (own == 0) {
      UnStainColor();
    }
    UpdateCountText(own);
  });
}

void EscapeSubStation32Mono::File(int sequence, std::function<void()> change) {
  pending_[sequence] = std::move(change);
  ProcessPendingUIUpdates();
}

void EscapeSubStation32Mono::ProcessPendingUIUpdates() {
  // A running frame chain will reach the new change by itself; a second chain would apply two
  // changes in one frame.
  if (is_processing_) {
    return;
  }
  if (tweens_ == nullptr) {
    while (pending_.contains(last_executed_sequence_id_ + 1)) {
      ApplyNext();
    }
    return;
  }
  is_processing_ = true;
  ApplyNext();
}

void EscapeSubStation32Mono::ApplyNext() {
  // The chain ends only here. If changes are waiting but the next number has not been filed, the
  // call below just looks again on a later frame.
  if (pending_.empty()) {
    is_processing_ = false;
    return;
  }
  const auto next = pending_.find(last_executed_sequence_id_ + 1);
  if (next != pending_.end()) {
    // The entry is taken out and the counter advanced before the change runs, so the queue is
    // already consistent if the change files another.
    const std::function<void()> change = std::move(next->second);
    pending_.erase(next);
    ++last_executed_sequence_id_;
    change();
  }
  if (tweens_ == nullptr) {
    return;
  }
  // The next change comes on a later frame at the earliest.
  auto frame = tweens_->DelayedCall(0, [this, alive = alive_] {
    if (*alive) {
      ApplyNext();
    }
  });
  frame->SetTarget(platform::TweenTarget::Of(*this));
}

int EscapeSubStation32Mono::ShownFreeCount() const {
  int value = 0;
  if (_text == nullptr) {
    return value;
  }
  const std::string& text = _text->Text();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void EscapeSubStation32Mono::SetFree(int free) {
  if (_text != nullptr) {
    _text->SetText(std::to_string(free));
  }
}

void EscapeSubStation32Mono::UpdateCountText(int own) {
  const int limit = data_ != nullptr ? data_->LimitCount() : 32;
  const int free = limit - own;
  // A change that arrives during a count jumps straight to the new number; the label then equals
  // free and no second count starts. Otherwise, with 32 seats and 5 taken, a label showing 28
  // counts to 27.
  if (text_tween_ != nullptr && text_tween_->IsActive()) {
    text_tween_->Kill();
    SetFree(free);
  }
  if (_text == nullptr) {
    return;
  }
  const std::string& text = _text->Text();
  int shown = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
  // A label whose text is not entirely a number gives no value to count from, so the result is
  // written directly.
  if (error != std::errc() || end != text.data() + text.size() || tweens_ == nullptr) {
    SetFree(free);
    return;
  }
  if (shown == free) {
    return;
  }
  text_tween_ = tweens_->ToInt([shown] { return shown; }, [this](int value) { SetFree(value); }, free,
                               kCountTime, platform::IntDelivery::OnChange);
  text_tween_->SetTarget(platform::TweenTarget::Of(*this));
}

// The first tint holds until UnStainColor, so later men do not change it. IsCollectableToGoal
// fills in color_id, and a man who is missing, not collectable or of an unknown colour leaves the
// block as it is.
void EscapeSubStation32Mono::TryStainColor(int man_id) {
  if (IsStainColor() || colors_ == nullptr) {
    return;
  }
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const IEscapeTileContentData* man = data != nullptr ? data->MapData().FindContent(man_id) : nullptr;
  int color_id = -1;
  if (man == nullptr || !man->IsCollectableToGoal(color_id) || !colors_->Has(color_id)) {
    return;
  }
  stained_color_id_ = color_id;
  if (_bgSprite == nullptr) {
    return;
  }
  const platform::Color tint = colors_->Get(color_id).Color;
  if (color_tween_ != nullptr) {
    color_tween_->Kill();
  }
  if (tweens_ == nullptr) {
    _bgSprite->SetColor(tint);
    return;
  }
  color_tween_ = tweens_->To<double>(
      [] { return 0.0; }, [this, tint](double fill) { _bgSprite->SetColor(Mix(plain_color_, tint, fill)); },
      1.0, kTintTime);
  color_tween_->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeSubStation32Mono::UnStainColor() {
  if (!IsStainColor()) {
    return;
  }
  stained_color_id_ = -1;
  if (_bgSprite == nullptr) {
    return;
  }
  if (color_tween_ != nullptr) {
    color_tween_->Kill();
  }
  if (tweens_ == nullptr) {
    _bgSprite->SetColor(plain_color_);
    return;
  }
  // Fades from the colour on show, so a tint cut off halfway does not jump. The stained id was
  // already cleared above, which lets a new tint start before this fade ends.
  const platform::Color from = _bgSprite->GetColor();
  color_tween_ = tweens_->To<double>(
      [] { return 0.0; },
      [this, from](double amount) { _bgSprite->SetColor(Mix(from, plain_color_, amount)); }, 1.0,
      kUntintTime);
  color_tween_->SetTarget(platform::TweenTarget::Of(*this));
}

}  // namespace escape
