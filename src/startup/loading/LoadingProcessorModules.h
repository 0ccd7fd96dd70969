#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/task/ProgressTask.h"

namespace escape {

// One loading process: ordered steps, each made when it is first advanced and advanced once per call.
class LoadingProcessorModules {
 public:
  using Step = std::function<platform::ProgressTask()>;

  LoadingProcessorModules(std::vector<Step> loaders, std::function<void()> on_finish);

  // Advances the current step once; runs the finish callback in the call in which the last step ends. False
  // once the process has ended (at once for an empty one, without the callback).
  bool MoveNext();
  // (1 / steps) * (current yield + finished steps), in single precision.
  float Current() const { return current_progress_value_; }
  std::int32_t Index() const { return index_; }
  std::size_t StepCount() const { return loaders_.size(); }

  void Reset();
  void Dispose();

 private:
  std::vector<Step> loaders_;
  std::int32_t index_ = 0;
  float current_progress_value_ = 0.0f;
  std::function<void()> on_finish_;
  platform::ProgressTask current_step_;
  bool step_made_ = false;
};

}  // namespace escape
