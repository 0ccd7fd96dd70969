#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/IRenderFeature.h"

namespace escape {

class DrawSilhouetteForOutlinePass;
class FillStencilForOutlinePass;
class JumpFloodForOutlinePass;

// A screen-space outline of every board object on one render layer: the objects' silhouette spread over the
// screen by jump flooding, drawn from the distance field outside their own pixels. On this platform the
// passes record what they would ask of a GPU, and the last one marks the layer's shapes with the outline's
// colour and width, which the window backend draws as a wider shape under each.
class GemOutlineRenderFeature final : public platform::IRenderFeature {
 public:
  enum class RenderPassEvent { AfterRenderingOpaques, AfterRenderingTransparents };

  struct ObjectOutlineSettings {
    bool isEnabled = true;
    // Empty when none is set: the feature then makes no pass.
    std::string outlineMaterial;
    platform::Color outlineColor{1, 1, 1, 1};
    float outlinePixelWidth = 4;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    // The render layers drawn with an outline.
    std::vector<std::string> layerToRender;
    bool useSeperableAxisMethod = true;
  };

  static constexpr const char* StencilFillProfilerTag = "StencilFillProfile";
  static constexpr const char* OutlineProfilerTag = "OutlineProfile";
  static constexpr const char* JumpFloodProfilerTag = "JumpFloodProfile";
  static constexpr int SHADER_PASS_INTERIOR_STENCIL = 0;
  static constexpr int SHADER_PASS_SILHOUETTE_BUFFER_FILL = 1;
  static constexpr int SHADER_PASS_JFA_INIT = 2;
  static constexpr int SHADER_PASS_JFA_FLOOD = 3;
  static constexpr int SHADER_PASS_JFA_FLOOD_SINGLE_AXIS = 4;
  static constexpr int SHADER_PASS_JFA_OUTLINE = 5;
  static constexpr int SHADER_PASS_BLIT_TO_TARGET = 6;

  // The renderer's settings asset: {"isEnabled", "outlineMaterial", "outlineColor": [r, g, b, a],
  // "outlinePixelWidth", "layerToRender": [...], "useSeperableAxisMethod"}; a missing or bad file or field
  // is logged and keeps its default (a missing material makes no pass).
  static ObjectOutlineSettings LoadSettings(const std::filesystem::path& file);

  explicit GemOutlineRenderFeature(ObjectOutlineSettings settings);
  ~GemOutlineRenderFeature() override;
  GemOutlineRenderFeature(const GemOutlineRenderFeature&) = delete;
  GemOutlineRenderFeature& operator=(const GemOutlineRenderFeature&) = delete;

  // Builds the three passes once; none without a material or while disabled. Later settings changes do
  // not rebuild them.
  void Create();
  // Enqueues the stencil, silhouette and jump-flood passes, in this order, when they exist.
  void AddRenderPasses(std::vector<platform::IRenderPass*>& queue) override;

  const ObjectOutlineSettings& settings() const { return settings_; }
  bool HasPasses() const { return jumpFloodPass != nullptr; }

 private:
  ObjectOutlineSettings settings_;
  // The shapes of the outlined layers this frame, found by the stencil pass, marked by the jump flood.
  std::vector<std::size_t> marked_;
  std::unique_ptr<FillStencilForOutlinePass> fillStencilPass;
  std::unique_ptr<DrawSilhouetteForOutlinePass> drawSilhouettePass;
  std::unique_ptr<JumpFloodForOutlinePass> jumpFloodPass;
};

}  // namespace escape
