#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A graphic that draws triangles of its own in its colour instead of filling its rectangle: cut-outs, bands,
// any flat shape. Points are in its object's local space, three a triangle.
class MeshGraphic : public Graphic {
 public:
  virtual std::vector<Vector2> LocalTriangles() const = 0;
};

}  // namespace platform
