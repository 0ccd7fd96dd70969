#include "levelscene/views/EscapeGoalMono.h"

#include "platform/core/GameObject.h"

namespace escape {

void EscapeGoalMono::AdaptScreen(double scale, double station_top_z,
                                 std::optional<platform::Vector3> anchor) {
  GetTransform().SetLocalScale({scale, scale, scale});
  if (!anchor) {
    return;
  }
  GetTransform().SetPosition(
      {anchor->x, anchor->y, anchor->z + (station_top_z - anchor->z) * kPullTowardStation});
}

}  // namespace escape
