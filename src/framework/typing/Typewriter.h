#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Label;
}

namespace escape {

enum class TypewriterState { Completed = 0, Outputting = 1, Interrupted = 2 };

// Reveals the text of the label on its object at OutputSpeed characters per second of scaled time: with a
// FadeRange each character fades in over that many characters' time, else one more shows per interval (at
// most one a frame). The end callback hears how the output ended. A speed of 0 shows everything at once.
class Typewriter final : public platform::Component {
 public:
  using OutputEnd = std::function<void(TypewriterState)>;

  TypewriterState State() const { return state_; }
  std::uint8_t OutputSpeed() const { return output_speed_; }
  // Completes a running output.
  void SetOutputSpeed(std::uint8_t speed);
  std::uint8_t FadeRange() const { return fade_range_; }
  void SetFadeRange(std::uint8_t range);

  // Interrupts a running output (its callback hears Interrupted), then types the text.
  void OutputText(const std::string& text, OutputEnd on_output_end = {});
  // Ends a running output with everything shown, as Completed.
  void CompleteOutput();

 protected:
  void OnDisable() override;

 private:
  platform::Task PlainOutput();
  platform::Task FadingOutput();
  void OnOutputEnd(bool show_all);
  void Stop(TypewriterState state, bool show_all);
  platform::Label* FindLabel();

  TypewriterState state_ = TypewriterState::Completed;
  std::uint8_t output_speed_ = 20;
  std::uint8_t fade_range_ = 10;
  platform::WeakHandle<platform::Label> label_;
  platform::TaskHandle output_;
  OutputEnd on_output_end_;
};

}  // namespace escape
