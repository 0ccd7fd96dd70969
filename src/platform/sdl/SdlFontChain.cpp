/*
 * Chooses a font for a character and sets it to the wanted line height. FontFor walks the files in
 * order; File opens and remembers them, and Sized finds the point size once for each file and
 * height and has Resize apply it. One font object serves all heights of a file, so a later call
 * can change the size of a font handed out before.
 */
#include "platform/sdl/SdlFontChain.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Any size: the file's real sizes are set before each use.
constexpr int kOpeningPoints = 16;

}  // namespace

SdlFontChain::SdlFontChain(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

// SDL_ttf must still be initialised at this point, because open fonts cannot be closed after
// TTF_Quit.
SdlFontChain::~SdlFontChain() {
  for (const auto& [index, open] : fonts_) {
    if (open.font != nullptr) {
      TTF_CloseFont(open.font);
    }
  }
}

TTF_Font* SdlFontChain::FontFor(char32_t code, int line_height) {
  std::optional<std::size_t> first;
  for (std::size_t index = 0; index < files_.size(); ++index) {
    TTF_Font* font = File(index);
    if (font == nullptr) {
      continue;
    }
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0) {
      if (TTF_Font* sized = Sized(index, line_height)) {
        return sized;
      }
      // A font that has the glyph but refuses the size is passed over and does not become the
      // fallback either.
      continue;
    }
    // The fallback is the first file that opens and lacks the glyph, which need not be the first
    // in the list.
    first = first ? first : index;
  }
  return first ? Sized(*first, line_height) : nullptr;
}

TTF_Font* SdlFontChain::File(std::size_t index) {
  if (const auto found = fonts_.find(index); found != fonts_.end()) {
    return found->second.font;
  }
  const std::string file = files_[index].string();
  TTF_Font* font = TTF_OpenFont(file.c_str(), kOpeningPoints);
  if (font == nullptr) {
    Log::Error("text: ", file, " does not open (", TTF_GetError(), ")");
  }
  fonts_.emplace(index, OpenFont{font, kOpeningPoints});
  return font;
}

TTF_Font* SdlFontChain::Sized(std::size_t index, int line_height) {
  // The lookup throws for a file not opened yet, so File has to run first, as it does in FontFor.
  OpenFont& open = fonts_.at(index);
  const auto key = std::make_pair(index, line_height);
  auto points = points_.find(key);
  if (points == points_.end()) {
    // Finding the points leaves the font at another size.
    open.points = 0;
    points = points_.emplace(key, PointsFor(index, *open.font, line_height)).first;
  }
  // A size remembered as failed gives null here without asking SDL_ttf again.
  return points->second && Resize(open, *points->second) ? open.font : nullptr;
}

std::optional<int> SdlFontChain::PointsFor(std::size_t index, TTF_Font& font, int line_height) const {
  // A font's line is taller than its point size; a second size, scaled, makes the glyph boxes the asked
  // height, so glyphs are drawn unscaled and sharp.
  if (TTF_SetFontSize(&font, line_height) != 0) {
    Log::Error("text: ", files_[index].string(), " does not take ", line_height, " px (", TTF_GetError(),
               ")");
    return std::nullopt;
  }
  const int probe_height = TTF_FontHeight(&font);
  if (probe_height <= 0 || probe_height == line_height) {
    return line_height;
  }
  // If 20 points give a line of 27 pixels, a wanted height of 20 becomes 20 * 20 / 27 = 14.8,
  // rounded to 15 points.
  return std::max(
      1, static_cast<int>(std::lround(line_height * static_cast<double>(line_height) / probe_height)));
}

bool SdlFontChain::Resize(OpenFont& open, int points) {
  if (open.points == points) {
    return true;
  }
  if (TTF_SetFontSize(open.font, points) != 0) {
    // Zero marks the current size as unknown, so the next request sets it anew.
    open.points = 0;
    Log::Error("text: a font does not take ", points, " points (", TTF_GetError(), ")");
    return false;
  }
  open.points = points;
  return true;
}

}  // namespace platform
