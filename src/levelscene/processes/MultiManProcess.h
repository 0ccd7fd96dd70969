#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"

namespace escape {

// A man a multi-man group brings back: his view is made and he drops onto his cell.
class MultiManProcess final : public SequenceOneShotProcess {
 public:
  MultiManProcess(const EscapeCarrierSceneParts& scene, int man_id) : scene_(scene), man_id_(man_id) {}

 protected:
  std::shared_ptr<platform::Sequence> Build() override;

 private:
  EscapeCarrierSceneParts scene_;
  int man_id_;
};

}  // namespace escape
