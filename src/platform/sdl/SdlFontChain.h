#pragma once

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// The label fonts in order of preference, each opened on demand at a line height: a character is drawn in
// the first font that has its glyph (the UI font, then the fallbacks for scripts it lacks), or in the first
// font when none has it.
class SdlFontChain {
 public:
  explicit SdlFontChain(std::vector<std::filesystem::path> files);
  ~SdlFontChain();
  SdlFontChain(const SdlFontChain&) = delete;
  SdlFontChain& operator=(const SdlFontChain&) = delete;

  bool Empty() const { return files_.empty(); }
  // Opened so that its line (ascent and descent) is line_height pixels; null when no font opens.
  TTF_Font* FontFor(char32_t code, int line_height);

 private:
  TTF_Font* Font(std::size_t index, int line_height);
  TTF_Font* Open(std::size_t index, int line_height) const;

  std::vector<std::filesystem::path> files_;
  // Null entries remember a file and size that failed, so it is not tried again.
  std::map<std::pair<std::size_t, int>, TTF_Font*> fonts_;
};

}  // namespace platform
