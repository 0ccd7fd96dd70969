#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/MeshGraphic.h"

namespace escape {

// A darkening overlay with one clear rectangle: four bands in the graphic's colour around _showRect, whose
// x, y are its left and top edge (y up, centre of the mask's rectangle at 0, 0).
class HollowOutMask final : public platform::MeshGraphic {
 public:
  // A band by its top-left corner, width and height extending downwards.
  struct Quad {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Quad&) const = default;
  };

  void SetSize(platform::Vector2 size) { _size = size; }
  void SetShowRect(double x, double y, double width, double height);
  void SetShowRect(const platform::Rect& rect);
  void ClearShowRect();
  const platform::Rect& ShowRect() const { return _showRect; }

  // Top, bottom, left and right band; empty ones left out.
  std::vector<Quad> Quads() const;
  // Two triangles a quad (corners 0-1-2 and 2-3-0; top-left, bottom-left, bottom-right, top-right).
  std::vector<platform::Vector2> Triangles() const;
  // The triangles placed on the mask's rectangle.
  std::vector<platform::Vector2> LocalTriangles() const override;

  // The rectangle around the positions, each widened by half_cell on every side; empty for no position.
  static platform::Rect GetMaskRect(const std::vector<platform::Vector2>& positions, double half_cell);

 protected:
  void OnStart() override;

 private:
  platform::Rect _showRect;
  platform::Vector2 _size;
};

}  // namespace escape
