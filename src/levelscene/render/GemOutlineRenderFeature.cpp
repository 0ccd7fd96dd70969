/*
 * Turns a JSON settings file into three cooperating render passes and hands them to the renderer's
 * queue. LoadSettings yields plain settings, the constructor stores them, and Create must run
 * before AddRenderPasses has anything to enqueue. The feature owns the passes as well as the
 * settings and index list that they share by reference, so it has to outlive every use of the
 * queued pointers.
 */
#include "levelscene/render/GemOutlineRenderFeature.h"

#include "levelscene/render/DrawSilhouetteForOutlinePass.h"
#include "levelscene/render/FillStencilForOutlinePass.h"
#include "levelscene/render/JumpFloodForOutlinePass.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace escape {

GemOutlineRenderFeature::ObjectOutlineSettings GemOutlineRenderFeature::LoadSettings(
    const std::filesystem::path& file) {
  ObjectOutlineSettings settings;
  std::ifstream in(file);
  // With exceptions turned off, an unopened file or malformed JSON gives a discarded value, which
  // the is_object test below catches together with arrays and plain values.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    platform::Log::Error("GemOutlineRenderFeature: ", file.string(), " is not a settings object; no outline");
    return settings;
  }
  // A missing key keeps its default, but a key of the wrong type throws. The handler then drops
  // the fields already read too: the fresh settings it returns have an empty material, so Create
  // builds nothing.
  try {
    settings.isEnabled = json.value("isEnabled", settings.isEnabled);
    settings.outlineMaterial = json.value("outlineMaterial", settings.outlineMaterial);
    settings.outlinePixelWidth = json.value("outlinePixelWidth", settings.outlinePixelWidth);
    settings.useSeperableAxisMethod = json.value("useSeperableAxisMethod", settings.useSeperableAxisMethod);
    settings.layerToRender = json.value("layerToRender", settings.layerToRender);
    if (const auto colour = json.find("outlineColor"); colour != json.end()) {
      const auto channels = colour->get<std::vector<double>>();
      // Another number of channels, such as three without alpha, leaves the default white and logs
      // nothing.
      if (channels.size() == 4) {
        settings.outlineColor = {channels[0], channels[1], channels[2], channels[3]};
      }
    }
    if (json.value("renderPassEvent", std::string()) == "AfterRenderingTransparents") {
      settings.renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
    }
  } catch (const nlohmann::json::exception& error) {
    platform::Log::Error("GemOutlineRenderFeature: ", file.string(), ": ", error.what(), "; no outline");
    return {};
  }
  return settings;
}

GemOutlineRenderFeature::GemOutlineRenderFeature(ObjectOutlineSettings settings)
    : settings_(std::move(settings)) {}

// Defined here because the unique_ptr members can delete the passes only where their full types
// are known; the header just declares them.
GemOutlineRenderFeature::~GemOutlineRenderFeature() = default;

void GemOutlineRenderFeature::Create() {
  // The HasPasses test makes a second call harmless: replacing the passes would leave dangling
  // pointers in a queue that still holds the old ones.
  if (settings_.outlineMaterial.empty() || !settings_.isEnabled || HasPasses()) {
    return;
  }
  fillStencilPass = std::make_unique<FillStencilForOutlinePass>(
      StencilFillProfilerTag, settings_.layerToRender, settings_.outlineMaterial, marked_);
  drawSilhouettePass = std::make_unique<DrawSilhouetteForOutlinePass>(
      OutlineProfilerTag, settings_.layerToRender, settings_.outlineMaterial);
  // The jump flood keeps a reference to settings_, whereas the two passes above receive their own
  // copies of the layer list.
  jumpFloodPass = std::make_unique<JumpFloodForOutlinePass>(JumpFloodProfilerTag, settings_,
                                                            settings_.outlineMaterial, marked_);
}

void GemOutlineRenderFeature::AddRenderPasses(std::vector<platform::IRenderPass*>& queue) {
  if (!HasPasses() || !settings_.isEnabled) {
    return;
  }
  // The stencil pass must fill marked_ before the jump flood reads it, and the jump flood goes
  // last because its cleanup releases the other two passes' buffers.
  queue.push_back(fillStencilPass.get());
  queue.push_back(drawSilhouettePass.get());
  queue.push_back(jumpFloodPass.get());
}

}  // namespace escape
