#pragma once

#include <vector>

namespace platform {

class Engine;
class Graphic;

// The UI graphics of the active scene in drawing order, back to front: batches of sorting-root canvases by
// sorting order (equal orders in hierarchy order), and inside a batch in hierarchy order, depth first. Only
// graphics that are active and enabled under a canvas take part; a disabled canvas hides what is under it.
class GraphicOrder {
 public:
  static std::vector<Graphic*> Collect(const Engine& engine);
};

}  // namespace platform
