#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace escape {

// Where board contents stand on the HUD, for the hands and frames of the overlays.
class HudPlacement {
 public:
  // The HUD position over the content's view; nothing without a running level, a HUD or the view.
  static std::optional<platform::Vector3> ContentUIPos(int content_id);
  // Nothing when the view is missing or locked.
  static std::optional<platform::Vector3> ClickableContentUIPos(int content_id);
  // The HUD positions over the cells the content covers, and half the HUD distance between two neighbouring
  // cells; nothing without a running level, a HUD or the content.
  struct Cells {
    std::vector<platform::Vector3> Positions;
    double HalfCell = 0;
  };
  static std::optional<Cells> ContentCellsUIPos(int content_id);
  // Moves the object to the position and shows it.
  static void ShowAt(platform::GameObject& object, platform::Vector3 position);
};

}  // namespace escape
