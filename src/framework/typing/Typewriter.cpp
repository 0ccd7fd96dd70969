/*
 * Reveals a label's text over time, either by raising the visible character limit or by fading
 * vertex alpha over a moving window. OutputText picks the mode and starts a task that advances
 * once per frame. Whether an output finishes by itself, is completed early or is interrupted,
 * state_ is set first and OnOutputEnd then passes it to the callback.
 */
#include "framework/typing/Typewriter.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace escape {
namespace {

// Changes only the layout's colours; callers follow it with PushLayout once their characters are
// done.
void SetAlpha(platform::TextCharacter& character, double alpha) {
  for (platform::Color& color : character.colors) {
    color.a = alpha;
  }
}

}  // namespace

platform::Label* Typewriter::FindLabel() {
  if (!label_) {
    label_ = platform::WeakHandle<platform::Label>(GetGameObject().GetComponent<platform::Label>());
  }
  return label_.Get();
}

void Typewriter::SetOutputSpeed(std::uint8_t speed) {
  // A running task keeps the interval it computed at its start, so the output is completed and the
  // new speed applies from the next one.
  output_speed_ = speed;
  CompleteOutput();
}

void Typewriter::SetFadeRange(std::uint8_t range) {
  fade_range_ = range;
  CompleteOutput();
}

void Typewriter::OutputText(const std::string& text, OutputEnd on_output_end) {
  if (state_ == TypewriterState::Outputting) {
    // The old callback hears Interrupted before the new text and callback are stored. The old text
    // is not shown in full, as it is about to be replaced.
    Stop(TypewriterState::Interrupted, false);
  }
  platform::Label* label = FindLabel();
  if (label == nullptr) {
    return;
  }
  label->SetText(text);
  on_output_end_ = std::move(on_output_end);
  // Without a speed the output would never end.
  if (!IsActiveAndEnabled() || output_speed_ == 0) {
    state_ = TypewriterState::Completed;
    OnOutputEnd(true);
    return;
  }
  // Has to be set before the task starts, because the loop of FadingOutput runs only in this
  // state.
  state_ = TypewriterState::Outputting;
  output_ = StartTask(fade_range_ > 0 ? FadingOutput() : PlainOutput());
}

void Typewriter::CompleteOutput() {
  if (state_ == TypewriterState::Outputting) {
    Stop(TypewriterState::Completed, true);
  }
}

void Typewriter::OnDisable() {
  if (state_ == TypewriterState::Outputting) {
    Stop(TypewriterState::Interrupted, true);
  }
}

void Typewriter::Stop(TypewriterState state, bool show_all) {
  output_.Stop();
  state_ = state;
  OnOutputEnd(show_all);
}

platform::Task Typewriter::PlainOutput() {
  const double interval = 1.0 / output_speed_;
  int limit = 1;
  double timer = 0;
  label_->SetMaxVisibleCharacters(limit);
  while (true) {
    co_await platform::NextFrame();
    platform::Label* label = label_.Get();
    if (label == nullptr) {
      state_ = TypewriterState::Interrupted;
      OnOutputEnd(false);
      co_return;
    }
    // The limit starts at 1, so an empty text also ends here, after the first frame.
    if (limit >= static_cast<int>(label->Layout().Characters().size())) {
      state_ = TypewriterState::Completed;
      OnOutputEnd(false);
      co_return;
    }
    timer += GetEngine().GetClock().DeltaTime();
    if (timer >= interval) {
      // Resetting to zero drops the excess time and gives at most one character per frame. At
      // speed 20 the interval is 0.05 seconds, so frames of 0.02 seconds reveal one character
      // every third frame.
      timer = 0;
      label->SetMaxVisibleCharacters(++limit);
    }
  }
}

platform::Task Typewriter::FadingOutput() {
  auto& characters = label_->Layout().Characters();
  const int count = static_cast<int>(characters.size());
  // The limit is lifted at once, since in this mode alpha alone hides the characters.
  label_->SetMaxVisibleCharacters(count);
  if (count == 0) {
    state_ = TypewriterState::Completed;
    OnOutputEnd(false);
    co_return;
  }
  for (platform::TextCharacter& character : characters) {
    SetAlpha(character, 0);
  }
  label_->PushLayout();
  const double interval = 1.0 / output_speed_;
  const int range = fade_range_;
  int head = 0;
  double timer = 0;
  while (state_ == TypewriterState::Outputting) {
    co_await platform::NextFrame();
    platform::Label* label = label_.Get();
    // The label went, or its text was changed by others: this output has nothing left to fade.
    if (label == nullptr || static_cast<int>(label->Layout().Characters().size()) != count) {
      state_ = TypewriterState::Interrupted;
      OnOutputEnd(false);
      co_return;
    }
    timer += GetEngine().GetClock().DeltaTime();
    bool all_faded = true;
    for (int i = head; i >= std::max(0, head - range + 1); --i) {
      platform::TextCharacter& character = label->Layout().Characters()[static_cast<std::size_t>(i)];
      if (!character.is_visible) {
        continue;
      }
      // With range 4 and half an interval passed, the head is at 0.5/4 of full alpha and the
      // character three behind it at 3.5/4.
      const double alpha = std::clamp(((timer / interval) + (head - i)) / range * 255, 0.0, 255.0);
      SetAlpha(character, alpha / 255);
      all_faded = all_faded && alpha >= 255;
    }
    label->PushLayout();
    // Alpha is updated before the head moves, so the character leaving the window has just reached
    // full alpha. At the last character the timer is not reset and keeps growing until the whole
    // window is opaque, which takes up to range intervals.
    if (timer >= interval) {
      if (head < count - 1) {
        ++head;
        timer = 0;
      } else if (all_faded) {
        state_ = TypewriterState::Completed;
        OnOutputEnd(false);
        // The callback may already have started another output and set the state back to
        // Outputting, so this loop must not go on.
        co_return;
      }
    }
  }
}

void Typewriter::OnOutputEnd(bool show_all) {
  output_ = {};
  platform::Label* label = label_.Get();
  if (show_all && label != nullptr) {
    auto& characters = label->Layout().Characters();
    for (platform::TextCharacter& character : characters) {
      SetAlpha(character, 1);
    }
    label->SetMaxVisibleCharacters(static_cast<int>(characters.size()));
    label->PushLayout();
  }
  if (on_output_end_) {
    // The callback is moved out and the member emptied before the call, so that it runs once and
    // may itself call OutputText without its new callback being wiped.
    const OutputEnd callback = std::move(on_output_end_);
    on_output_end_ = {};
    callback(state_);
  }
}

}  // namespace escape
