#pragma once

#include "levelscene/processes/ForwardingProcessFactory.h"
#include "levelscene/views/EscapeManMoveContext.h"

namespace escape {

// The escapes into holes as drawn, on the views and the engine's tweens; every other kind ends at once as the
// instant factory's do. The board-event and carrier factories stack over it for the kinds they draw.
class EscapeProcessFactory final : public ForwardingProcessFactory {
 public:
  // The context (and its map) and the instant factory must outlive the factory's processes.
  EscapeProcessFactory(const EscapeManMoveContext& context, IEscapeProcessFactory& instant)
      : ForwardingProcessFactory(instant), context_(context) {}

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override;

 private:
  EscapeManMoveContext context_;
};

}  // namespace escape
