#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "puzzle/model/ManGroup.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapePropPreparation.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that lifts a tapped man together with the connected men of his colour straight into goal boxes;
// also flies the automatic lifts of a revive. Each man is counted into his box at once; one flight per box
// carries them there.
class EscapePropService_UFO final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService {
 public:
  // Kills the flights still under way, without their ends.
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  bool Prepare(bool manual_cancel_enable) {
    return preparation_.Prepare(Parent().Data(), manual_cancel_enable);
  }
  void CancelPrepare(bool is_manual) { preparation_.CancelPrepare(Parent().Data(), is_manual); }
  // The connected idle men of the content's colour from its tile, hidden ones included; empty when the
  // content is not on the board.
  ManGroup Query(int content_id) const;
  // Holds the input lock "ufo" until the last flight has landed, then runs the after-tap failure checks.
  // Throws "logic err", before anything changes, when a man of the group finds no goal box.
  void Perform(int action_id, const ManGroup& group);
  // The revive's lift: no lock, no spent prop, no failure check; on_complete follows the last landing.
  void PerformForRevive(int action_id, const std::vector<int>& man_ids, std::function<void()> on_complete);

 private:
  struct Use {
    int ActionId = 0;
    bool IsRevive = false;
    std::function<void()> OnComplete;
  };
  struct BoxLoad {
    int GoalId = 0;
    std::vector<int> ManIds;
  };

  void RequireBoxesFor(const std::vector<int>& man_ids) const;
  // Moves every man off the board into his box, in order; boxes in the order first used.
  std::vector<BoxLoad> CollectToGoals(int action_id, const std::vector<int>& man_ids);
  void CountManOnHole(int action_id, int man_id);
  void StartFlights(const std::vector<BoxLoad>& loads, Use use);
  void OnUfoProcessEnd(int process_key);
  void CompleteUse(const Use& use);

  struct Flight {
    std::shared_ptr<IEscapeOneShotProcess> Process;
    BoxLoad Load;
    int UseKey = 0;
  };

  EscapePropPreparation preparation_{PropType::UFO};
  std::map<int, Flight> processes_;
  std::map<int, Use> uses_;
  int next_process_key_ = 1;
  int next_use_key_ = 1;
};

}  // namespace escape
