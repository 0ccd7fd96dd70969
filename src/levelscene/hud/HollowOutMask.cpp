/*
 * Computes the mesh of a dark overlay with a clear rectangle. Quads cuts the area around _showRect
 * into bands, Triangles splits these into vertices, and LocalTriangles moves them onto the
 * graphic's rectangle. Everything before that last step has the mask's centre at 0, 0 and y
 * pointing up.
 */
#include "levelscene/hud/HollowOutMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void HollowOutMask::OnStart() {
  if (const auto* rect = GetRectTransform()) {
    _size = rect->Size();
  }
}

void HollowOutMask::SetShowRect(double x, double y, double width, double height) {
  _showRect = {x, y, width, height};
}

void HollowOutMask::SetShowRect(const platform::Rect& rect) {
  _showRect = rect;
}

void HollowOutMask::ClearShowRect() {
  _showRect = {};
}

std::vector<HollowOutMask::Quad> HollowOutMask::Quads() const {
  const double w = _size.x;
  const double h = _size.y;
  const double hw = w / 2;
  const double hh = h / 2;
  const platform::Rect& r = _showRect;
  // Top and bottom span the full width, left and right only the clear rectangle's height, so no
  // bands overlap. With size 200 x 100 and a clear rectangle {-20, 10, 40, 30}, the top is {-100,
  // 50, 200, 40}, the bottom {-100, -20, 200, 30}, the left {-100, 10, 80, 30} and the right {20,
  // 10, 80, 30}.
  const Quad bands[] = {
      {-hw, hh, w, hh - r.y},
      {-hw, r.y - r.height, w, hh + r.y - r.height},
      {-hw, r.y, hw + r.x, r.height},
      {r.x + r.width, r.y, hw - (r.x + r.width), r.height},
  };
  std::vector<Quad> quads;
  for (const Quad& band : bands) {
    // With a cleared _showRect the side bands have no height and drop out; top and bottom then
    // cover the whole mask.
    if (band.width != 0 && band.height != 0) {
      quads.push_back(band);
    }
  }
  return quads;
}

std::vector<platform::Vector2> HollowOutMask::Triangles() const {
  std::vector<platform::Vector2> vertices;
  for (const Quad& q : Quads()) {
    const platform::Vector2 corners[] = {
        {q.x, q.y}, {q.x, q.y - q.height}, {q.x + q.width, q.y - q.height}, {q.x + q.width, q.y}};
    for (const int index : {0, 1, 2, 2, 3, 0}) {
      vertices.push_back(corners[index]);
    }
  }
  return vertices;
}

std::vector<platform::Vector2> HollowOutMask::LocalTriangles() const {
  const platform::RectTransform* rect = GetRectTransform();
  // The centre is 0, 0 only for a centrally placed pivot, hence the shift.
  const platform::Vector2 centre = rect != nullptr ? rect->GetRect().Center() : platform::Vector2{};
  std::vector<platform::Vector2> vertices = Triangles();
  for (platform::Vector2& vertex : vertices) {
    vertex = vertex + centre;
  }
  return vertices;
}

platform::Rect HollowOutMask::GetMaskRect(const std::vector<platform::Vector2>& positions, double half_cell) {
  if (positions.empty()) {
    return {};
  }
  double min_x = positions.front().x;
  double max_x = min_x;
  double min_y = positions.front().y;
  double max_y = min_y;
  for (const platform::Vector2& p : positions) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const double d = half_cell;
  // The y is the top edge, since heights extend downwards. Positions (0, 0) and (100, 0) with
  // half_cell 50 give {-50, 50, 200, 100}.
  return {min_x - d, max_y + d, 2 * d + (max_x - min_x), 2 * d + (max_y - min_y)};
}

}  // namespace escape
