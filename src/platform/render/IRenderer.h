#pragma once

namespace platform {

struct DrawList;

// Draws one frame's list (see DrawList); the list is only valid during the call.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void Render(const DrawList& list) = 0;
};

}  // namespace platform
