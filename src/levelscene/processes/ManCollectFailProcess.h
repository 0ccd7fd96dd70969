#pragma once

#include "levelscene/processes/TaskQueueCarrierProcess.h"

namespace escape {

// Carries the men of one action that no seat or box can take to the dead pool; the carrier stays until a
// revive or Kill.
class ManCollectFailProcess final : public TaskQueueCarrierProcess {
 public:
  static constexpr float kStep = 0.1f;

  // Made through std::make_shared only.
  ManCollectFailProcess(const EscapeCarrierSceneParts& scene, int first_man_id);

 private:
  void Board(const CarrierTask& task, EscapeManMono& man) override;
  bool RequiresManView() const override { return true; }
  void OnSubmitted() override;
  void SendOff() override;
};

}  // namespace escape
