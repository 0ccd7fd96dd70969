#pragma once

#include <string>
#include <vector>

#include "platform/render/IRenderPass.h"

namespace escape {

// Marks the interior of the outlined objects in "_StencilBuffer", so that the outline stays off their own
// pixels, and finds the frame's shapes on the outlined layers.
class FillStencilForOutlinePass final : public platform::IRenderPass {
 public:
  static constexpr const char* kTarget = "_StencilBuffer";

  FillStencilForOutlinePass(std::string profiler_tag, std::vector<std::string> layers, std::string material,
                            std::vector<std::size_t>& marked)
      : profiler_tag_(std::move(profiler_tag)),
        layers_(std::move(layers)),
        material_(std::move(material)),
        marked_(marked) {}

  const std::string& ProfilerTag() const { return profiler_tag_; }
  const std::string& Material() const { return material_; }
  void OnCameraSetup(platform::RenderPassContext& context) override;
  void Execute(platform::RenderPassContext& context) override;

 private:
  std::string profiler_tag_;
  std::vector<std::string> layers_;
  std::string material_;
  std::vector<std::size_t>& marked_;
};

}  // namespace escape
