#pragma once

namespace platform {

class Camera;
class RenderCommandList;
struct DrawList;

// What a pass works on for one camera and one frame: the frame's drawing, which it may change (mark
// shapes), and the command list it records into.
struct RenderPassContext {
  DrawList& list;
  RenderCommandList& commands;
  const Camera* camera = nullptr;
  int pixel_width = 0;
  int pixel_height = 0;
};

// One pass of a render feature: its targets are set up for the camera, it executes, its targets go.
class IRenderPass {
 public:
  virtual ~IRenderPass() = default;
  virtual void OnCameraSetup(RenderPassContext& context) = 0;
  virtual void Execute(RenderPassContext& context) = 0;
  virtual void OnCameraCleanup(RenderPassContext& /*context*/) {}
};

}  // namespace platform
