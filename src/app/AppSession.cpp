#include "app/AppSession.h"

#include "platform/core/SystemWallClock.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlFontFile.h"
#include "platform/sdl/SdlGlyphAdvances.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace escape {
namespace {

// Lists the system's fonts on the device, as a phone offers them, and picks the labels' fonts among them.
std::vector<std::filesystem::path> OfferFontsAndFindLabelFonts(platform::Device& device) {
  device.SetFontFilePaths(platform::SdlFontFile::ListSystemFontFiles());
  return platform::SdlFontFile::Find(device.FontFilePaths());
}

}  // namespace

AppSession::AppSession(platform::SdlRenderTarget& target, const AppOptions& options,
                       std::filesystem::path content_folder, std::filesystem::path data_folder)
    : tween_updater_(engine_, tweens_),
      pointer_(engine_),
      back_button_(engine_),
      developer_key_(engine_),
      renderer_(target, content_folder / "resources", OfferFontsAndFindLabelFonts(engine_.GetDevice())),
      frame_renderer_(engine_, renderer_),
      events_(target, engine_, pointer_, back_button_),
      host_{engine_,
            tweens_,
            pointer_,
            back_button_,
            frame_renderer_,
            report_,
            std::move(content_folder),
            std::move(data_folder),
            &developer_key_} {
  events_.SetDeveloperKey(&developer_key_);
  // Labels are laid out in the advances of the fonts they are drawn in.
  engine_.GetDevice().SetGlyphAdvances(std::make_shared<platform::SdlGlyphAdvances>(
      platform::SdlFontFile::Find(engine_.GetDevice().FontFilePaths())));
  if (!options.fixed_step) {
    engine_.SetWallClock(std::make_unique<platform::SystemWallClock>());
    engine_.GetRandom() = platform::RandomSource::FromEntropy();
  }
  if (!options.headless) {
    engine_.GetDevice().GetAudio().SetOutput(platform::SdlAudioOutput::Open());
  }
}

}  // namespace escape
