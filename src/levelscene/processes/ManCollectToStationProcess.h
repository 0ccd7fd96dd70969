#pragma once

#include "levelscene/processes/TaskQueueCarrierProcess.h"

namespace escape {

class EscapeSubStation32Mono;

// Carries the men of one action to their seats on one sub-station.
class ManCollectToStationProcess final : public TaskQueueCarrierProcess {
 public:
  static constexpr float kStep = 0.4f;
  static constexpr float kSeatDisplayDelay = 0.9f;
  static constexpr float kDestroyAfter = 2.0f;

  // Made through std::make_shared only (the steps hold it weakly).
  ManCollectToStationProcess(const EscapeCarrierSceneParts& scene, int sub_station_index, int first_man_id);

 private:
  void Board(const CarrierTask& task, EscapeManMono& man) override;
  void OnSubmitted() override;
  void SendOff() override;

  EscapeSubStation32Mono* sub_station_;
};

}  // namespace escape
