#pragma once

#include <string>
#include <vector>

#include "platform/render/IRenderPass.h"

namespace escape {

// Draws the outlined objects' silhouette into "_SilhouetteBuffer" against the camera's depth, so that their
// hidden parts stay out.
class DrawSilhouetteForOutlinePass final : public platform::IRenderPass {
 public:
  static constexpr const char* kTarget = "_SilhouetteBuffer";
  static constexpr const char* kCameraDepth = "_CameraDepthAttachment";

  DrawSilhouetteForOutlinePass(std::string profiler_tag, std::vector<std::string> layers,
                               std::string material)
      : profiler_tag_(std::move(profiler_tag)), layers_(std::move(layers)), material_(std::move(material)) {}

  const std::string& ProfilerTag() const { return profiler_tag_; }
  const std::string& Material() const { return material_; }
  void OnCameraSetup(platform::RenderPassContext& context) override;
  void Execute(platform::RenderPassContext& context) override;

 private:
  std::string profiler_tag_;
  std::vector<std::string> layers_;
  std::string material_;
};

}  // namespace escape
