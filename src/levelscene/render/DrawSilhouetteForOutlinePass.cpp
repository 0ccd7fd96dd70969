/*
 * Records the silhouette step of the outline: setup allocates a screen-sized one-channel buffer,
 * binds it with the camera's depth and clears it, and Execute then draws the outlined layers into
 * it. The jump flood later reads this buffer as its starting points.
 */
#include "levelscene/render/DrawSilhouetteForOutlinePass.h"

#include "levelscene/render/GemOutlineRenderFeature.h"
#include "platform/render/RenderCommandList.h"

namespace escape {

void DrawSilhouetteForOutlinePass::OnCameraSetup(platform::RenderPassContext& context) {
  // The platform has no anti-aliasing setting: one sample, as max(1, samples) gives.
  context.commands.Allocate(
      {kTarget, "R8_UNorm", context.pixel_width, context.pixel_height, 1, false, false, "point"});
  context.commands.SetTarget(kTarget, kCameraDepth);
  context.commands.Clear({0, 0, 0, 0});
}

void DrawSilhouetteForOutlinePass::Execute(platform::RenderPassContext& context) {
  for (const std::string& layer : layers_) {
    context.commands.DrawRenderers(layer, GemOutlineRenderFeature::SHADER_PASS_SILHOUETTE_BUFFER_FILL);
  }
}

}  // namespace escape
