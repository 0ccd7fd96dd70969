#pragma once

#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"

namespace escape {

// A group of hidden men shows itself at once.
class ShowHiddenManProcess final : public SequenceOneShotProcess {
 public:
  ShowHiddenManProcess(const EscapeCarrierSceneParts& scene, std::vector<int> man_ids)
      : scene_(scene), man_ids_(std::move(man_ids)) {}

 protected:
  std::shared_ptr<platform::Sequence> Build() override;

 private:
  EscapeCarrierSceneParts scene_;
  std::vector<int> man_ids_;
};

}  // namespace escape
