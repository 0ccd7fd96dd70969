#pragma once

#include <vector>

namespace platform {

class IRenderPass;

// The render pipeline's feature hook: every frame, for the board camera, a feature enqueues its passes; the
// pipeline then sets each up, executes it and cleans it up, in order, before the frame is drawn.
class IRenderFeature {
 public:
  virtual ~IRenderFeature() = default;
  virtual void AddRenderPasses(std::vector<IRenderPass*>& queue) = 0;
};

}  // namespace platform
