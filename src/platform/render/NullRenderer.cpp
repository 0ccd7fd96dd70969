#include "platform/render/NullRenderer.h"

namespace platform {

void NullRenderer::Render(const DrawList& /*list*/) {
  ++frames_dropped_;
}

}  // namespace platform
