#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/core/WeakHandle.h"
#include "platform/render/Camera.h"

#include <string>

namespace platform {

class Engine;
class IRenderer;

// Once a frame, in the render phase, builds the DrawList (see DrawListBuilder) and hands it to the renderer.
// The renderer is not owned and must outlive this object.
class FrameRenderer final : public IFrameUpdater {
 public:
  FrameRenderer(Engine& engine, IRenderer& renderer);
  ~FrameRenderer() override;
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // The camera that projects the board; without a live one only the UI is drawn.
  void SetBoardCamera(Camera* camera) { board_camera_ = WeakHandle<Camera>(camera); }

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "FrameRenderer"; }

 private:
  Engine& engine_;
  IRenderer& renderer_;
  WeakHandle<Camera> board_camera_;
};

}  // namespace platform
