#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/IEventSender.h"
#include "framework/SingletonMono.h"
#include "startup/loading/LoadingProcessorModules.h"

namespace escape {

// Runs loading processes: each frame the process on top of the stack is advanced once and its progress is
// published as LoadingProgressUpdatedEvent when it changed. A step may push a nested process, which alone
// runs until it ends.
class GameLoadingManager final : public SingletonMono<GameLoadingManager>, public IEventSender {
 public:
  void CreateLoadingProcess(std::vector<LoadingProcessorModules::Step> loaders,
                            std::function<void()> on_finish = {});
  void CreateLoadingProcess(LoadingProcessorModules::Step loader, std::function<void()> on_finish = {});

  std::size_t ProcessCount() const { return processors_.size(); }
  float ProgressValue() const { return progress_value_; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<std::shared_ptr<LoadingProcessorModules>> processors_;
  float progress_value_ = 0.0f;
};

}  // namespace escape
