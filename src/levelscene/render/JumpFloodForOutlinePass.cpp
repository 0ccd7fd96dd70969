/*
 * Builds the outline from the silhouette buffer by recording a jump flood between two
 * nearest-point buffers, then composites the result through the stencil buffer onto the camera's
 * colour target. The commands are gathered in a list of their own and appended to the frame's list
 * in one go. Execute finally writes the outline mark into the shapes whose indices the stencil
 * pass collected, so both earlier passes must have run in the same frame. Cleanup ends the life of
 * the buffers of all three passes.
 */
#include "levelscene/render/JumpFloodForOutlinePass.h"

#include <algorithm>
#include <cmath>

#include "levelscene/render/DrawSilhouetteForOutlinePass.h"
#include "levelscene/render/FillStencilForOutlinePass.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderCommandList.h"

namespace escape {
namespace {

// The standard sRGB decoding: a straight line up to 0.04045 and a power curve above it, so 0 and 1
// stay as they are while 0.5 becomes about 0.214.
double GammaToLinear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

// Steps of 2^i pixels reach 2^n - 1 pixels in total, which must cover the width: 4 gives log2(5) =
// 2.32, so 3 steps (4 + 2 + 1 = 7), and 8 gives log2(9) = 3.17, so 4.
int JumpFloodForOutlinePass::StepCount(float width) {
  return width <= 0 ? 0 : static_cast<int>(std::ceil(std::log2(static_cast<double>(width) + 1.0)));
}

platform::Color JumpFloodForOutlinePass::ShaderColor(platform::Color color, float width) {
  return {GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b),
          std::clamp(color.a * static_cast<double>(width), 0.0, 1.0)};
}

void JumpFloodForOutlinePass::OnCameraSetup(platform::RenderPassContext& context) {
  for (const char* target : {kNearestPoint, kNearestPointPingPong}) {
    context.commands.Allocate(
        {target, "R16G16_SNorm", context.pixel_width, context.pixel_height, 1, false, false, "point"});
  }
}

void JumpFloodForOutlinePass::Execute(platform::RenderPassContext& context) {
  using Feature = GemOutlineRenderFeature;
  platform::RenderCommandList jfa(kCommandListName);
  const float width = settings_.outlinePixelWidth;
  const platform::Color shader_color = ShaderColor(settings_.outlineColor, width);
  jfa.SetGlobalVector("_OutlineColor", shader_color);
  // The shader's width never drops below one pixel; thinner outlines are expressed through the
  // alpha computed above.
  jfa.SetGlobalFloat("_OutlineWidth", std::max(width, 1.0f));
  // A width of 0 or less gives -1, so neither loop below runs and the flood consists of its
  // initial blit alone.
  const int last = StepCount(width) - 1;
  const char* silhouette = DrawSilhouetteForOutlinePass::kTarget;
  if (settings_.useSeperableAxisMethod) {
    jfa.Blit(silhouette, kNearestPoint, Feature::SHADER_PASS_JFA_INIT);
    // Steps go from the widest to the narrowest. Each goes along x into the ping-pong buffer and
    // along y back again, so the result is in kNearestPoint after any number of steps.
    for (int i = last; i >= 0; --i) {
      const double step = std::pow(2.0, i) + 0.5;
      jfa.SetGlobalVector("_JumpFloodAxisWidth", {step, 0, 0, 0});
      jfa.Blit(kNearestPoint, kNearestPointPingPong, Feature::SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
      jfa.SetGlobalVector("_JumpFloodAxisWidth", {0, step, 0, 0});
      jfa.Blit(kNearestPointPingPong, kNearestPoint, Feature::SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
    }
  } else {
    // Started so that the last step (i = 0) writes the nearest-point buffer.
    const bool even = last % 2 == 0;
    // At width 4, last is 2: the start goes to the ping-pong buffer, step 2 writes nearest, step 1
    // ping-pong and step 0 nearest. With no steps last is -1, whose remainder in C++ is -1 and not
    // 0, so the start goes straight to nearest, where the outline blit reads it.
    jfa.Blit(silhouette, even ? kNearestPointPingPong : kNearestPoint, Feature::SHADER_PASS_JFA_INIT);
    for (int i = last; i >= 0; --i) {
      jfa.SetGlobalFloat("_JumpFloodStepWidth", std::pow(2.0, i) + 0.5);
      if (i % 2 == 1) {
        jfa.Blit(kNearestPoint, kNearestPointPingPong, Feature::SHADER_PASS_JFA_FLOOD);
      } else {
        jfa.Blit(kNearestPointPingPong, kNearestPoint, Feature::SHADER_PASS_JFA_FLOOD);
      }
    }
  }
  // The outline is drawn into the buffer that holds the interior stencil, so that the stencil can
  // mask it, and is copied to the camera from there.
  jfa.Blit(kNearestPoint, FillStencilForOutlinePass::kTarget, Feature::SHADER_PASS_JFA_OUTLINE);
  jfa.Blit(FillStencilForOutlinePass::kTarget, kCameraTarget, Feature::SHADER_PASS_BLIT_TO_TARGET);
  context.commands.Append(jfa);
  // What the outline pass draws: the colour as set, its alpha as the shader has it, the width in pixels.
  const platform::ShapeOutlineMark mark{
      {settings_.outlineColor.r, settings_.outlineColor.g, settings_.outlineColor.b, shader_color.a},
      static_cast<double>(std::max(width, 0.0f))};
  // The bounds and type tests skip an index that no longer names a shape, should the draw list
  // have changed since the stencil pass.
  for (const std::size_t index : marked_) {
    if (index < context.list.commands.size()) {
      if (auto* shape = std::get_if<platform::ShapeDraw>(&context.list.commands[index])) {
        shape->outline_mark = mark;
      }
    }
  }
}

void JumpFloodForOutlinePass::OnCameraCleanup(platform::RenderPassContext& context) {
  for (const char* target : {FillStencilForOutlinePass::kTarget, DrawSilhouetteForOutlinePass::kTarget,
                             kNearestPoint, kNearestPointPingPong}) {
    context.commands.Release(target);
  }
}

}  // namespace escape
