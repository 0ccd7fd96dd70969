#pragma once

#include <vector>

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Men carried from a hole to station seats. The seat choice of one man is written; the carriers are not yet,
// so a dispatched action starts no flight.
class EscapeStationCollectMapContentService final : public EscapeSubServiceBase,
                                                    public EscapeService::IHasMapContentProcessService {
 public:
  struct SingleManCollectInfo {
    int ManId = 0;
    int StationIndex = -1;
    int SeatIndex = -1;

    static SingleManCollectInfo Fail(int man_id) { return {man_id, -1, -1}; }
    bool IsSuccess() const { return StationIndex >= 0; }
  };

  bool HasMapContentProcessRunning() const override { return false; }

  // The seat of one man: a partly filled sub-station of his colour at its next seat, else the first empty one
  // at seat 0. Changes nothing in the model; the action and the hole play no part.
  SingleManCollectInfo QuerySeatsCollectInfo(int action_id, int hole_id, int man_id) const;

  void StartListeningEscapeAction(int, const std::vector<SingleManCollectInfo>&) {}
  void NotifyListeningEscapeActionProgress(int, const SingleManCollectInfo&) {}
};

}  // namespace escape
