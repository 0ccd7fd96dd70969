#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"
#include "platform/core/WeakHandle.h"

namespace escape {

class EscapeManMono;

// A man a multi-man group brings back: his view is made and he drops onto his cell; his group's marker lights
// go as his drop starts, and taps reach him only once he has landed.
class MultiManProcess final : public SequenceOneShotProcess {
 public:
  static constexpr const char* kDropReason = "MultiManDrop";

  MultiManProcess(const EscapeCarrierSceneParts& scene, int man_id, int group_id)
      : scene_(scene), man_id_(man_id), group_id_(group_id) {}

 protected:
  std::shared_ptr<platform::Sequence> Build() override;
  void OnCompleted() override;

 private:
  EscapeCarrierSceneParts scene_;
  int man_id_;
  int group_id_;
  platform::WeakHandle<EscapeManMono> man_;
};

}  // namespace escape
