#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "puzzle/search/EscapeManSearchAlg.h"
#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The level's reach search, and the one place where a hole's query colours and limit are worked out; also the
// limit and second-layer updates after a man has entered a hole.
class EscapeHoleService final : public EscapeSubServiceBase {
 public:
  // Builds the reach search over the loaded map ("logic err" for an odd board) and the Rainbow ring search
  // over the map and the level's buffs, when it has any.
  void Init(EscapeService& parent) override;

  // The men the hole can take now, at most limit_count per colour. Empty for a locked, frozen or destroyed
  // hole. The men already running into the hole take their room in its limit (or its second layer's need)
  // until they arrive, so that a second tap cannot send more than the hole holds. An id that is no hole
  // throws "unknown operate".
  std::vector<ManGroup> QueryEscape(int content_id, int limit_count, bool recursive,
                                    EscapeManSearchAlg::QueryExtraOption op);
  // True when some hole could take anyone now, as QueryEscape of every hole with limit_count, not recursive,
  // would tell, from one pass over the board.
  bool AnyHoleCanTake(int limit_count, EscapeManSearchAlg::QueryExtraOption op);
  // The Rainbow's ring around the hole, handed to resp (when set) before this returns. An id that is no hole
  // throws "unknown operate".
  void QueryRainbowEscape(
      int content_id, const std::function<void(const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo&)>& resp);
  // After an arrival: destroys the hole when its limit is used up, then updates its view.
  void TryUpdateLimitHole(int hole_id, int action_id);
  // After an arrival: destroys the second layer when its need is met, then updates the view and the limit.
  void TryUpdateSecondLayerHole(int hole_id, int action_id);

 private:
  const EscapeTileContent_NormalHole& RequireHole(int content_id) const;
  // Writes the colours and limit a query of the hole asks for into ask; false, and ask untouched, for a
  // locked, frozen or destroyed hole.
  bool FillAsk(const EscapeTileContent_NormalHole& hole, int limit_count,
               EscapeManSearchAlg::HoleAsk& ask) const;

  std::unique_ptr<EscapeManSearchAlg> escape_man_search_alg_;
  std::unique_ptr<EscapeManSearchAlg_Rainbow> rainbow_search_alg_;
  // Kept from check to check with their colour lists, since the board is checked after every tap.
  std::vector<EscapeManSearchAlg::HoleAsk> hole_asks_;
};

}  // namespace escape
