#pragma once

#include <string>
#include <vector>

#include "levelscene/render/GemOutlineRenderFeature.h"
#include "platform/render/IRenderPass.h"

namespace escape {

// Spreads the nearest silhouette point over the screen in ceil(log2(w + 1)) jump-flood steps, draws the
// outline from it outside the stencil-marked interior and copies it onto the camera's target; on this
// platform it then marks the outlined shapes with the outline's colour and width.
class JumpFloodForOutlinePass final : public platform::IRenderPass {
 public:
  static constexpr const char* kNearestPoint = "_NearestPoint";
  static constexpr const char* kNearestPointPingPong = "_NearestPointPingPong";
  static constexpr const char* kCameraTarget = "_CameraColorAttachment";
  static constexpr const char* kCommandListName = "JFA";

  JumpFloodForOutlinePass(std::string profiler_tag,
                          const GemOutlineRenderFeature::ObjectOutlineSettings& settings,
                          std::string material, const std::vector<std::size_t>& marked)
      : profiler_tag_(std::move(profiler_tag)),
        settings_(settings),
        material_(std::move(material)),
        marked_(marked) {}

  const std::string& ProfilerTag() const { return profiler_tag_; }
  const std::string& Material() const { return material_; }
  void OnCameraSetup(platform::RenderPassContext& context) override;
  void Execute(platform::RenderPassContext& context) override;
  void OnCameraCleanup(platform::RenderPassContext& context) override;

  // The number of flood steps for a width: ceil(log2(w + 1)), 0 for w <= 0.
  static int StepCount(float width);
  // The outline colour as the shader reads it: linear red, green and blue, alpha times the width.
  static platform::Color ShaderColor(platform::Color color, float width);

 private:
  std::string profiler_tag_;
  const GemOutlineRenderFeature::ObjectOutlineSettings& settings_;
  std::string material_;
  const std::vector<std::size_t>& marked_;
};

}  // namespace escape
