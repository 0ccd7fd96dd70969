/*
 * Turns the HUD's invisible rectangles into places on the ground plane at height 0, which the
 * board's views are then fitted to. The map area combines two rectangles, the height of one band
 * and the width of another, while the station and goal answers need one each. Nothing is cached,
 * so an answer follows the layout as it is at the time of the call, and an empty answer has to be
 * handled by the caller.
 */
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"

#include "levelscene/input/EscapeCameraUtil.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace escape {

// Covers both a list that is too short and an empty slot, so callers have a single null to check.
const platform::RectTransform* EscapeWorldAdaptUIPosition::Vertical(std::size_t index) const {
  if (index >= VerticalAreas.size() || VerticalAreas[index] == nullptr) {
    platform::Log::Error("EscapeWorldAdaptUIPosition: VerticalAreas[", index, "] is missing");
    return nullptr;
  }
  return VerticalAreas[index];
}

std::optional<platform::Rect> EscapeWorldAdaptUIPosition::GetMapWorldArea() const {
  const platform::RectTransform* band = Vertical(2);
  if (band == nullptr || HorizAreas.size() < 2 || HorizAreas[1] == nullptr) {
    return std::nullopt;
  }
  // The position is taken as the band's middle and half the size is laid off on both sides, which
  // relies on a pivot at the centre.
  const platform::Vector3 centre = band->GetTransform().Position();
  const double half_width = GetSizeDeltaWorld(*HorizAreas[1]).x / 2;
  const double half_height = GetSizeDeltaWorld(*band).y / 2;
  return EscapeCameraUtil::UIRectToWorldRect({centre.x - half_width, centre.y - half_height, centre.z},
                                             {centre.x + half_width, centre.y + half_height, centre.z}, 0);
}

std::optional<platform::Vector3> EscapeWorldAdaptUIPosition::GetStationWorldPos() const {
  const platform::RectTransform* anchor = Vertical(1);
  if (anchor == nullptr) {
    return std::nullopt;
  }
  return EscapeCameraUtil::UIPositionToWorldPosition(anchor->GetTransform().Position(), 0);
}

std::optional<platform::Vector3> EscapeWorldAdaptUIPosition::GetGoalWorldPosition() const {
  const platform::RectTransform* band = Vertical(0);
  if (band == nullptr) {
    return std::nullopt;
  }
  const std::optional<platform::Rect> ground = EscapeCameraUtil::UIRectToWorldRect(*band, 0);
  if (!ground) {
    return std::nullopt;
  }
  // The ground rectangle is flat, so its y carries the world z. The goal keeps x at 0 whatever the
  // band's x is.
  return platform::Vector3{0, 0, ground->y};
}

platform::Vector2 EscapeWorldAdaptUIPosition::GetSizeDeltaWorld(const platform::RectTransform& rect) {
  // Corners 0 and 2 lie diagonally opposite, so their difference is the size with scaling
  // included: (100, 200) and (500, 260) give 400 by 60.
  const auto corners = rect.WorldCorners();
  return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace escape
