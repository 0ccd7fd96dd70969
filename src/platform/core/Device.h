#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/IGlyphAdvances.h"
#include "platform/math/Rect.h"
#include "platform/recorders/Haptics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the game may ask of the phone it runs on. Every value is settable: the app copies them from its
// window, tests choose them. Screen values are pixels with the origin at the bottom left.
class Device {
 public:
  static constexpr int kDefaultScreenWidth = 720;
  static constexpr int kDefaultScreenHeight = 1280;

  int ScreenWidth() const { return screen_width_; }
  int ScreenHeight() const { return screen_height_; }
  // Sizes below one pixel are refused with a warning.
  void SetScreenSize(int width, int height);

  // The whole screen until a safe area is set; always clipped to the screen.
  Rect SafeArea() const;
  void SetSafeArea(Rect area);

  const std::string& ApplicationVersion() const { return application_version_; }
  void SetApplicationVersion(std::string version) { application_version_ = std::move(version); }
  // The application's package name on the phone's store; empty until the game sets it.
  const std::string& ApplicationIdentifier() const { return application_identifier_; }
  void SetApplicationIdentifier(std::string id) { application_identifier_ = std::move(id); }

  // The phone's id for this installation, its model and its operating system, as analytics reports them.
  const std::string& DeviceUniqueIdentifier() const { return device_unique_identifier_; }
  void SetDeviceUniqueIdentifier(std::string id) { device_unique_identifier_ = std::move(id); }
  const std::string& DeviceModel() const { return device_model_; }
  const std::string& OperatingSystem() const { return operating_system_; }

  // The system language as an English name ("English", "Japanese").
  const std::string& SystemLanguage() const { return system_language_; }
  void SetSystemLanguage(std::string language) { system_language_ = std::move(language); }

  // Paths of the font files the operating system offers, in its order.
  const std::vector<std::string>& FontFilePaths() const { return font_file_paths_; }
  void SetFontFilePaths(std::vector<std::string> paths) { font_file_paths_ = std::move(paths); }

  // The advances of the font the labels are drawn in; null (the default) sets every character half its line
  // height wide.
  const IGlyphAdvances* GlyphAdvances() const { return glyph_advances_.get(); }
  void SetGlyphAdvances(std::shared_ptr<const IGlyphAdvances> advances) {
    glyph_advances_ = std::move(advances);
  }

  // What the phone reports of its hardware; 0 when unknown.
  int SystemMemorySize() const { return system_memory_megabytes_; }
  int ProcessorFrequency() const { return processor_megahertz_; }
  int GraphicsMemorySize() const { return graphics_memory_megabytes_; }
  // Megabytes, megahertz, megabytes.
  void SetHardware(int system_memory_megabytes, int processor_megahertz, int graphics_memory_megabytes) {
    system_memory_megabytes_ = system_memory_megabytes;
    processor_megahertz_ = processor_megahertz;
    graphics_memory_megabytes_ = graphics_memory_megabytes;
  }

  Haptics& GetHaptics() { return haptics_; }
  Audio& GetAudio() { return audio_; }

 private:
  int screen_width_ = kDefaultScreenWidth;
  int screen_height_ = kDefaultScreenHeight;
  std::optional<Rect> safe_area_;
  std::string application_version_ = ESCAPE_VERSION;
  std::string application_identifier_;
  std::string system_language_ = "English";
  std::string device_unique_identifier_;
  std::string device_model_ = "Desktop";
  std::string operating_system_ = "Linux";
  std::vector<std::string> font_file_paths_;
  std::shared_ptr<const IGlyphAdvances> glyph_advances_;
  int system_memory_megabytes_ = 0;
  int processor_megahertz_ = 0;
  int graphics_memory_megabytes_ = 0;
  Haptics haptics_;
  Audio audio_;
};

}  // namespace platform
