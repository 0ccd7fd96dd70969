#pragma once

#include <memory>

namespace platform {

// SDL2 with SDL2_ttf and SDL2_image, set up for the life of this object (one at a time). Headless, the video
// driver is one that needs no display ("offscreen", else "dummy"). Fonts or images that fail to start are a
// log line: labels or sprites are then skipped, the rest runs.
class SdlLibrary {
 public:
  // Null, with an error line, when SDL itself cannot start.
  static std::unique_ptr<SdlLibrary> Open(bool headless);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  SdlLibrary(bool has_fonts, bool has_images) : has_fonts_(has_fonts), has_images_(has_images) {}

  bool has_fonts_;
  bool has_images_;
};

}  // namespace platform
