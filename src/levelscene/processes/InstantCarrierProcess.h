#pragma once

#include "puzzle/seam/IEscapeCarrierProcess.h"

namespace escape {

// A carrier not drawn yet: each man's task ends as it is added, and the carrier leaves at SubmitEnd.
class InstantCarrierProcess final : public IEscapeCarrierProcess {
 public:
  void AddTask(const CarrierTask& task, std::function<void()> on_task_end) override;
  void SubmitEnd(std::function<void()> on_end) override;
  void Kill() override { killed_ = true; }

 private:
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace escape
