#pragma once

#include <optional>

#include "playerdata/PropType.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {

class EscapeTileContent_NormalHole;

class EscapeDataListener_Hole {
 public:
  virtual ~EscapeDataListener_Hole() = default;
  // Hole id 0 when the carrier prop lifted the man.
  virtual void OnHoleCollectManAnimEnd(int /*man_id*/, int /*hole_id*/, int /*action_id*/,
                                       IEscapeTileContentData& /*man*/) {}
  virtual void OnHoleCollectManAnimStart(int /*man_id*/, int /*hole_id*/, int /*action_id*/,
                                         IEscapeTileContentData& /*man*/) {}
  virtual void OnHoleLimitOverWillDestroyed(EscapeTileContent_NormalHole& /*hole*/, int /*action_id*/) {}
  virtual void OnHoleSecondLayerOverWillDestroyed(EscapeTileContent_NormalHole&, int /*action_id*/) {}
  // With the carrier prop the id is the tapped man's, not a hole's.
  virtual void OnHoleClicked(int /*hole_id*/, std::optional<PropType> /*prop_type*/) {}
};

}  // namespace escape
