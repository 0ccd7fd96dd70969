#pragma once

#include "puzzle/buff/EscapeBufData_Ice.h"
#include "puzzle/buff/EscapeBufManagerImplBase.h"

namespace escape {

// Ice freezes the men under it from the start of the level and melts by one for every man entering any hole;
// at 0 it goes and its men can be taken. The Rainbow cuts it without ever melting it.
class IceBufManager final : public EscapeBufManagerImplBase<EscapeBufData_Ice> {
 public:
  IceBufManager(EscapeMapData& map_data, RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners)
      : EscapeBufManagerImplBase(map_data, hole_listeners) {}

  // Locks the men of every online ice, in load order, and shows the ice.
  void EnterGame() override;
  void PerformEffectByRainbowHole(int action_id, int hole_id,
                                  const std::vector<EscapeScoredBufData*>& bufs) override;
  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int action_id,
                               IEscapeTileContentData& man_data) override;

  // How much a Rainbow takes off an ice of remain_score: about 70 percent in 32-bit float arithmetic, never
  // leaving less than 2 (an ice at 1 or 2 is not cut).
  static int CalculateDeltaScore(int remain_score);

 private:
  void UpdateAllBuf(int added_score);
  void UpdateBuf(const EscapeScoredBufData* buf, int add_score);
  // The ice's score, not its view, decides when it melts.
  void ExitBufData(const EscapeScoredBufData* buf);
};

}  // namespace escape
