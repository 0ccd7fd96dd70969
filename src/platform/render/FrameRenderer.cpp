/*
 * Drives one frame from scene to renderer: the list is built, the features' passes may change it
 * and record commands, and the renderer then gets the result. The constructor and destructor tie
 * these frame calls to the object's lifetime, so the engine must outlive it too.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/IRenderFeature.h"
#include "platform/render/IRenderPass.h"
#include "platform/render/IRenderer.h"

#include <algorithm>

namespace platform {

FrameRenderer::FrameRenderer(Engine& engine, IRenderer& renderer) : engine_(engine), renderer_(renderer) {
  engine_.AddUpdater(FramePhase::Render, *this);
}

FrameRenderer::~FrameRenderer() {
  engine_.RemoveUpdater(*this);
}

void FrameRenderer::AddRenderFeature(IRenderFeature& feature) {
  // Adding a feature twice has no effect, so its passes are not queued twice in a frame.
  if (std::find(features_.begin(), features_.end(), &feature) == features_.end()) {
    features_.push_back(&feature);
  }
}

void FrameRenderer::RemoveRenderFeature(IRenderFeature& feature) {
  features_.erase(std::remove(features_.begin(), features_.end(), &feature), features_.end());
}

void FrameRenderer::RunFeatures(const std::vector<IRenderFeature*>& features, DrawList& list,
                                RenderCommandList& commands, const Camera* camera) {
  std::vector<IRenderPass*> queue;
  for (IRenderFeature* feature : features) {
    feature->AddRenderPasses(queue);
  }
  RenderPassContext context{list, commands, camera,
                            camera != nullptr ? static_cast<int>(camera->PixelWidth()) : 0,
                            camera != nullptr ? static_cast<int>(camera->PixelHeight()) : 0};
  for (IRenderPass* pass : queue) {
    pass->OnCameraSetup(context);
    pass->Execute(context);
  }
  // Cleanup waits until every pass has executed, so a later pass can still use what an earlier one
  // set up.
  for (IRenderPass* pass : queue) {
    pass->OnCameraCleanup(context);
  }
}

DrawList FrameRenderer::BuildList(RenderCommandList& commands) const {
  const Camera* camera = board_camera_.Get();
  DrawList list = DrawListBuilder::Build(engine_, camera);
  // Without a live board camera the features are skipped and nothing is recorded.
  if (camera != nullptr && !features_.empty()) {
    RunFeatures(features_, list, commands, camera);
  }
  return list;
}

void FrameRenderer::FrameUpdate(const Clock& /*clock*/) {
  // Cleared first, so LastCommands holds one frame's commands and does not grow from frame to
  // frame.
  last_commands_.ClearCommands();
  renderer_.Render(BuildList(last_commands_));
}

}  // namespace platform
