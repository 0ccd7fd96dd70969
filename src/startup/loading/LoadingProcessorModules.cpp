/*
 * Steps through a list of tasks, one resume per call, creating each task only when its turn comes.
 * The index, the current task and step_made_ move together: when a task ends, all three are set
 * for the next step.
 */
#include "startup/loading/LoadingProcessorModules.h"

namespace escape {

LoadingProcessorModules::LoadingProcessorModules(std::vector<Step> loaders, std::function<void()> on_finish)
    : loaders_(std::move(loaders)), on_finish_(std::move(on_finish)) {}

bool LoadingProcessorModules::MoveNext() {
  const auto count = static_cast<std::int32_t>(loaders_.size());
  if (count == 0 || index_ >= count) {
    return false;
  }
  if (!step_made_) {
    // An empty function yields a default task instead of being called, which would throw.
    current_step_ = loaders_[static_cast<std::size_t>(index_)] ? loaders_[static_cast<std::size_t>(index_)]()
                                                               : platform::ProgressTask();
    step_made_ = true;
  }
  float current = 0.0f;
  if (current_step_.Resume()) {
    current = current_step_.Progress();
  } else {
    ++index_;
    current_step_ = platform::ProgressTask();
    step_made_ = false;
  }
  // With 4 steps, the second one half done gives 0.25 * (0.5 + 1) = 0.375; when it ends, the index
  // is already 2 and current is 0, giving 0.5.
  current_progress_value_ = (1.0f / static_cast<float>(count)) * (current + static_cast<float>(index_));
  if (index_ == count && on_finish_) {
    on_finish_();
  }
  return index_ < count;
}

void LoadingProcessorModules::Reset() {
  index_ = 0;
  current_progress_value_ = 0.0f;
  current_step_ = platform::ProgressTask();
  step_made_ = false;
}

void LoadingProcessorModules::Dispose() {
  Reset();
  loaders_.clear();
}

}  // namespace escape
