#include "platform/render/FrameRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/IRenderer.h"

namespace platform {

FrameRenderer::FrameRenderer(Engine& engine, IRenderer& renderer) : engine_(engine), renderer_(renderer) {
  engine_.AddUpdater(FramePhase::Render, *this);
}

FrameRenderer::~FrameRenderer() {
  engine_.RemoveUpdater(*this);
}

void FrameRenderer::FrameUpdate(const Clock& /*clock*/) {
  renderer_.Render(DrawListBuilder::Build(engine_, board_camera_.Get()));
}

}  // namespace platform
