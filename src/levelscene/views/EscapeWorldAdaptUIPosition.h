#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class RectTransform;
}

namespace escape {

// The HUD's screen bands for the board, as invisible UI rectangles: VerticalAreas from the top (goal band,
// station anchor, map band) and HorizAreas across (index 1: the map band's width). Ground answers are empty
// while a band is missing or its ray misses the ground.
class EscapeWorldAdaptUIPosition final : public platform::Component {
 public:
  std::optional<platform::Rect> GetMapWorldArea() const;
  std::optional<platform::Vector3> GetStationWorldPos() const;
  std::optional<platform::Vector3> GetGoalWorldPosition() const;
  static platform::Vector2 GetSizeDeltaWorld(const platform::RectTransform& rect);
  // The HUD calls it once its layout has settled.
  void AdaptScreen() {}

  std::vector<platform::RectTransform*> VerticalAreas;
  std::vector<platform::RectTransform*> HorizAreas;

 private:
  const platform::RectTransform* Vertical(std::size_t index) const;
};

}  // namespace escape
