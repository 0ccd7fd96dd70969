#pragma once

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// The label fonts in order of preference, each file opened once, on demand, and sized to the line height
// asked for: a character is drawn in the first font that has its glyph (the UI font, then the fallbacks for
// scripts it lacks), or in the first font when none has it.
class SdlFontChain {
 public:
  explicit SdlFontChain(std::vector<std::filesystem::path> files);
  ~SdlFontChain();
  SdlFontChain(const SdlFontChain&) = delete;
  SdlFontChain& operator=(const SdlFontChain&) = delete;

  bool Empty() const { return files_.empty(); }
  // Sized so that its line (ascent and descent) is line_height pixels, until the chain is asked again; null
  // when no font opens at that size.
  TTF_Font* FontFor(char32_t code, int line_height);

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;
    int points = 0;
  };

  // Null when the file does not open.
  TTF_Font* File(std::size_t index);
  // The file's font at the line height; null when it cannot take that size.
  TTF_Font* Sized(std::size_t index, int line_height);
  // The point size that gives the font a line of line_height pixels.
  std::optional<int> PointsFor(std::size_t index, TTF_Font& font, int line_height) const;
  static bool Resize(OpenFont& open, int points);

  std::vector<std::filesystem::path> files_;
  // Null fonts remember a file that failed, so it is not tried again.
  std::map<std::size_t, OpenFont> fonts_;
  // Unset points remember a size that failed.
  std::map<std::pair<std::size_t, int>, std::optional<int>> points_;
};

}  // namespace platform
