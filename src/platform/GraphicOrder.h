#pragma once

#include <vector>

namespace platform {

class Canvas;
class Engine;
class Graphic;

// The UI graphics of the active scene in drawing order, back to front: batches of sorting-root canvases by
// sorting order (equal orders in hierarchy order), and inside a batch in hierarchy order, depth first. Only
// graphics that are active and enabled under an enabled canvas take part.
class GraphicOrder {
 public:
  struct Entry {
    Graphic* graphic;
    // The sorting-root canvas whose batch it draws in.
    Canvas* canvas;
  };

  static std::vector<Entry> Collect(const Engine& engine);
};

}  // namespace platform
