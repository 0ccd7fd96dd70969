#pragma once

#include <functional>

#include "puzzle/buff/EscapeBufData_ManBomb.h"
#include "puzzle/buff/EscapeBufManagerImplBase.h"
#include "puzzle/seam/IEscapeBufSceneFactory.h"

namespace escape {

// A man bomb counts down by one at every productive plain tap. One that reaches 0 goes offline and leaves its
// tiles to the failure check, which ends the level when one of its own men still stands there; one whose own
// men are all gone is defused at the next hole notification. Men an entrance put on its tiles are not its
// men.
class ManBombBufManager final : public EscapeBufManagerImplBase<EscapeBufData_ManBomb> {
 public:
  // scene may be null (no views, no explosion to play).
  ManBombBufManager(EscapeMapData& map_data, RemoveOnCopyList<EscapeDataListener_Hole>& hole_listeners,
                    IEscapeBufSceneFactory* scene)
      : EscapeBufManagerImplBase(map_data, hole_listeners), scene_(scene) {}
  ~ManBombBufManager() override;

  // Also kills a running explosion and dismisses the views still held.
  void Release() override;
  void EnterGame() override;
  // The Rainbow does not touch man bombs.
  void PerformEffectByRainbowHole(int, int, const std::vector<EscapeScoredBufData*>&) override {}
  // A plain tap counts down; every tap then defuses the bombs left without their men.
  void OnHoleClicked(int hole_id, std::optional<PropType> prop_type) override;

  // The tiles of every man bomb that went offline since the last countdown, in the order removed.
  std::vector<TileCoord> GetNeedRemoveCoords() const;
  // Plays the explosion over coords_to_check; the bombs that reached 0 at the last countdown and lie on a
  // tile where a man fails blow up. on_complete (may be empty) follows the explosion's end.
  void StartManBombProcess(const std::vector<TileCoord>& coords_to_check, std::function<void()> on_complete);

 private:
  void UpdateAllBuf(int delta_score);
  void RemoveBuf_NoMan();
  void RemoveBufData(const EscapeScoredBufData* buf);
  void PlayManBombFailEffects(const std::vector<TileCoord>& coords_to_check);
  // A man of the board's own (not from an entrance), in any state, stands on one of the buff's tiles.
  bool HasOwnManUnder(const EscapeScoredBufData& buf) const;
  // Exits the held views for which pred holds and forgets them.
  void DismissHeldViews(const std::function<bool(const EscapeScoredBufData&)>& pred);

  IEscapeBufSceneFactory* scene_;
  std::vector<TileCoord> cur_removed_coords_;
  // The bombs that reached 0 at the last countdown, with their views until these explode or are dismissed.
  std::vector<OnlineBuf> cur_remove_dict_;
  std::shared_ptr<IManBombProcess> current_process_;
};

}  // namespace escape
