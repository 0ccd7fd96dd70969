/*
 * Keeps processes on a stack and advances only the last one each frame, so a process pushed later
 * suspends those below it. Listeners get an event only when the value differs from the last one
 * published.
 */
#include "startup/loading/GameLoadingManager.h"

#include <algorithm>

#include "framework/EventSender.h"
#include "startup/loading/LoadingProgressUpdatedEvent.h"

namespace escape {

void GameLoadingManager::CreateLoadingProcess(std::vector<LoadingProcessorModules::Step> loaders,
                                              std::function<void()> on_finish) {
  processors_.push_back(std::make_shared<LoadingProcessorModules>(std::move(loaders), std::move(on_finish)));
}

void GameLoadingManager::CreateLoadingProcess(LoadingProcessorModules::Step loader,
                                              std::function<void()> on_finish) {
  CreateLoadingProcess(std::vector<LoadingProcessorModules::Step>{std::move(loader)}, std::move(on_finish));
}

void GameLoadingManager::OnUpdate() {
  if (processors_.empty()) {
    return;
  }
  // The copy keeps the process alive while its own step pushes another, which may reallocate the
  // vector, and after it is erased below.
  const std::shared_ptr<LoadingProcessorModules> top = processors_.back();
  if (!top->MoveNext()) {
    // By identity: the finish callback may have pushed a new process on top of this one.
    processors_.erase(std::find(processors_.begin(), processors_.end(), top));
  }
  // Read even after removal, so the process's last value is still published.
  const float progress = top->Current();
  if (progress != progress_value_) {
    progress_value_ = progress;
    EventSender::ScheduleEvent<LoadingProgressUpdatedEvent>(this, progress);
  }
}

}  // namespace escape
