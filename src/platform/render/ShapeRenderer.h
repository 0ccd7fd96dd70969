#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace platform {

enum class ShapeKind { Quad, Disc, Ring, Box };

// Draws its object as a simple shape in one colour, centred on the object and turning and scaling with it.
// Quads, discs and rings lie flat in the local x-z plane (the board's plane): a quad is size.x by size.z, a
// disc and a ring are size.x across, a ring's hole is inner_ratio of that. A box is size in all three axes.
// Shapes draw by ascending sorting order, far to near within one order, so that marks lying on a floor can
// draw over the floor tiles nearer the camera.
class ShapeRenderer final : public Component {
 public:
  ShapeKind Kind() const { return kind_; }
  void SetKind(ShapeKind kind) { kind_ = kind; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  double InnerRatio() const { return inner_ratio_; }
  // Clamped to [0, 1).
  void SetInnerRatio(double ratio);
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // None at first (see Material).
  const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }

 private:
  ShapeKind kind_ = ShapeKind::Quad;
  Color color_{1, 1, 1, 1};
  Vector3 size_ = Vector3::One();
  double inner_ratio_ = 0.5;
  int sorting_order_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace platform
