#pragma once

#include "levelscene/processes/TaskQueueCarrierProcess.h"

namespace escape {

class EscapeGoalItemMono;

// Carries the men of one action bound for one goal box, opens the box and counts them in together.
class ManCollectMapToGoalProcess final : public TaskQueueCarrierProcess {
 public:
  static constexpr float kStep = 0.04f;
  static constexpr float kDestroyAfter = 1.0f;
  static constexpr float kOpenCountExtra = 0.25f;
  static constexpr float kCloseCountExtra = 0.7f;

  // task_count: the men still to come after the first. Made through std::make_shared only.
  ManCollectMapToGoalProcess(const EscapeCarrierSceneParts& scene, int goal_id, int first_man_id,
                             int task_count);

 private:
  void Board(const CarrierTask& task, EscapeManMono& man) override;
  void OnSubmitted() override;
  void SendOff() override;
  EscapeGoalItemMono* Box() const;

  int goal_id_;
  int total_man_count_;
  float close_delay_;
};

}  // namespace escape
