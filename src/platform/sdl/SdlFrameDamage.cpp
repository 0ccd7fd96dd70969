#include "platform/sdl/SdlFrameDamage.h"

#include <algorithm>

namespace platform {
namespace {

std::int64_t OverlapPixels(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect overlap{};
  return SDL_IntersectRect(&a, &b, &overlap) == SDL_TRUE ? static_cast<std::int64_t>(overlap.w) * overlap.h
                                                         : 0;
}

}  // namespace

SdlFrameDamage::SdlFrameDamage(const DrawList& last, const DrawList& next, SDL_Rect screen)
    : last_(last), next_(next), screen_(screen), measure_(screen.h) {
  bounds_.reserve(next.commands.size());
  for (const DrawCommand& command : next.commands) {
    bounds_.push_back(measure_.Of(command));
  }
}

std::size_t SdlFrameDamage::SharedTail(std::size_t shared) const {
  const std::vector<DrawCommand>& last = last_.commands;
  const std::vector<DrawCommand>& next = next_.commands;
  const std::size_t most = std::min(last.size(), next.size()) - std::min({shared, last.size(), next.size()});
  std::size_t tail = 0;
  while (tail < most && last[last.size() - 1 - tail] == next[next.size() - 1 - tail]) {
    ++tail;
  }
  return tail;
}

DamageRegion SdlFrameDamage::Changed(std::size_t shared) const {
  const std::size_t tail = SharedTail(shared);
  const std::size_t last_end = last_.commands.size() - tail;
  const std::size_t next_end = next_.commands.size() - tail;
  DamageRegion region(screen_);
  for (std::size_t index = shared; index < std::max(last_end, next_end); ++index) {
    const bool in_next = index < next_end;
    const bool in_last = index < last_end;
    if (in_next && in_last && next_.commands[index] == last_.commands[index]) {
      continue;
    }
    if (in_next) {
      region.Add(bounds_[index]);
    }
    if (in_last) {
      region.Add(measure_.Of(last_.commands[index]));
    }
  }
  return region;
}

bool SdlFrameDamage::Straddles(const SDL_Rect& copy, DamageRegion& region) const {
  SDL_Rect on_screen{};
  if (SDL_IntersectRect(&copy, &screen_, &on_screen) != SDL_TRUE || !region.Touches(on_screen) ||
      region.Holds(on_screen)) {
    return false;
  }
  region.Add(on_screen);
  return true;
}

void SdlFrameDamage::HoldCopiesWhole(std::size_t first, const ImageCopies& image_copies,
                                     DamageRegion& region) const {
  std::vector<SDL_Rect> copies;
  for (std::size_t index = first; index < next_.commands.size(); ++index) {
    const DrawCommand& command = next_.commands[index];
    if (const auto* text = std::get_if<TextDraw>(&command)) {
      for (const GlyphDraw& glyph : text->glyphs) {
        copies.push_back(measure_.Quad(glyph.corners, text->clip));
      }
    } else if (const auto* image = std::get_if<ImageDraw>(&command)) {
      image_copies(*image, bounds_[index], copies);
    }
  }
  for (bool grown = true; grown;) {
    grown = false;
    for (const SDL_Rect& copy : copies) {
      grown = Straddles(copy, region) || grown;
    }
  }
}

std::int64_t SdlFrameDamage::RegionPixels(const DamageRegion& region, std::size_t first) const {
  std::int64_t pixels = region.Pixels();
  for (std::size_t index = first; index < bounds_.size(); ++index) {
    for (const SDL_Rect& rect : region.Rects()) {
      pixels += OverlapPixels(bounds_[index], rect);
    }
  }
  return pixels;
}

std::int64_t SdlFrameDamage::WholePixels(std::size_t first) const {
  std::int64_t pixels = static_cast<std::int64_t>(screen_.w) * screen_.h;
  for (std::size_t index = first; index < bounds_.size(); ++index) {
    pixels += OverlapPixels(bounds_[index], screen_);
  }
  return pixels;
}

}  // namespace platform
