#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/core/WeakHandle.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderCommandList.h"

#include <string>
#include <vector>

namespace platform {

class Engine;
class IRenderFeature;
class IRenderer;

// Once a frame, in the render phase, builds the DrawList (see DrawListBuilder), runs the render features'
// passes over it (for the board camera) and hands it to the renderer. The renderer and the features are not
// owned: the renderer must outlive this object, a feature must be removed before it goes.
class FrameRenderer final : public IFrameUpdater {
 public:
  FrameRenderer(Engine& engine, IRenderer& renderer);
  ~FrameRenderer() override;
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // The camera that projects the board; without a live one only the UI is drawn.
  void SetBoardCamera(Camera* camera) { board_camera_ = WeakHandle<Camera>(camera); }

  void AddRenderFeature(IRenderFeature& feature);
  void RemoveRenderFeature(IRenderFeature& feature);
  // Every feature's passes in order over the list, recorded into commands.
  static void RunFeatures(const std::vector<IRenderFeature*>& features, DrawList& list,
                          RenderCommandList& commands, const Camera* camera);
  // The list the frame draws now, after the features' passes, which record into commands.
  DrawList BuildList(RenderCommandList& commands) const;
  // What the passes recorded in the last frame.
  const RenderCommandList& LastCommands() const { return last_commands_; }

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "FrameRenderer"; }

 private:
  Engine& engine_;
  IRenderer& renderer_;
  WeakHandle<Camera> board_camera_;
  std::vector<IRenderFeature*> features_;
  RenderCommandList last_commands_;
};

}  // namespace platform
