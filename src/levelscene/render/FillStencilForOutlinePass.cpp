/*
 * Prepares what the later outline passes depend on: a cleared colour buffer into which the
 * outlined layers' interiors are drawn, and the list of draw commands that belong to those layers.
 * The list is owned by the feature and read by the jump-flood pass, so this pass has to execute
 * first.
 */
#include "levelscene/render/FillStencilForOutlinePass.h"

#include <algorithm>

#include "levelscene/render/GemOutlineRenderFeature.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderCommandList.h"

namespace escape {

void FillStencilForOutlinePass::OnCameraSetup(platform::RenderPassContext& context) {
  context.commands.Allocate(
      {kTarget, "R8G8B8A8_UNorm", context.pixel_width, context.pixel_height, 1, true, false, "default"});
  context.commands.SetTarget(kTarget);
  context.commands.Clear({0, 0, 0, 0});
}

void FillStencilForOutlinePass::Execute(platform::RenderPassContext& context) {
  // Indices refer to one frame's draw list, so those of the last frame must go before new ones are
  // added.
  marked_.clear();
  for (const std::string& layer : layers_) {
    context.commands.DrawRenderers(layer, GemOutlineRenderFeature::SHADER_PASS_INTERIOR_STENCIL);
  }
  // Testing each command once against the layers keeps the indices ascending and free of
  // duplicates, even if a layer is named twice.
  for (std::size_t index = 0; index < context.list.commands.size(); ++index) {
    const auto* shape = std::get_if<platform::ShapeDraw>(&context.list.commands[index]);
    if (shape != nullptr && std::find(layers_.begin(), layers_.end(), shape->render_layer) != layers_.end()) {
      marked_.push_back(index);
    }
  }
}

}  // namespace escape
