/*
 * Compares two frames' command lists to find what must be drawn again. Changed skips the equal
 * commands at both ends and collects the bounds of those that differ in between; HoldCopiesWhole
 * can then grow that region until it cuts through no glyph or image copy. RegionPixels and
 * WholePixels measure the work of a partial and a full redraw in the same unit, so they can be
 * compared. The hidden commands at the front of each list take no part in the comparison.
 */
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

// The hidden counts are capped at the list sizes, so the subtractions of unsigned sizes further
// down cannot wrap around.
SdlFrameDamage::SdlFrameDamage(Shown last, Shown next, SDL_Rect screen)
    : last_(last.list),
      next_(next.list),
      last_hidden_(std::min(last.hidden, last.list.commands.size())),
      next_hidden_(std::min(next.hidden, next.list.commands.size())),
      screen_(screen),
      measure_(screen.h) {
  // Bounds are measured once for all next commands, hidden ones included, so an index means the
  // same in both lists.
  bounds_.reserve(next_.commands.size());
  for (const DrawCommand& command : next_.commands) {
    bounds_.push_back(measure_.Of(command));
  }
}

std::size_t SdlFrameDamage::SharedShownHead(std::size_t shared) const {
  const std::size_t last_shown = last_.commands.size() - last_hidden_;
  const std::size_t next_shown = next_.commands.size() - next_hidden_;
  std::size_t head = 0;
  if (last_hidden_ == next_hidden_) {
    // The first shared commands are taken as equal without a look, so the caller must be sure of
    // them. With 2 hidden, shared 5 skips 3 visible commands, and shared 1 skips none. With
    // different hidden counts the places do not line up, and comparing starts at 0.
    head = std::min(std::max(shared, next_hidden_) - next_hidden_, std::min(last_shown, next_shown));
  }
  while (head < last_shown && head < next_shown &&
         last_.commands[last_hidden_ + head] == next_.commands[next_hidden_ + head]) {
    ++head;
  }
  return head;
}

std::size_t SdlFrameDamage::SharedShownTail(std::size_t head) const {
  const std::vector<DrawCommand>& last = last_.commands;
  const std::vector<DrawCommand>& next = next_.commands;
  // Taking off the head keeps a command from counting at both ends: going from A, A to A, the head
  // is 1 and the tail 0, so the removed A is still noticed.
  const std::size_t most = std::min(last.size() - last_hidden_, next.size() - next_hidden_) - head;
  std::size_t tail = 0;
  while (tail < most && last[last.size() - 1 - tail] == next[next.size() - 1 - tail]) {
    ++tail;
  }
  return tail;
}

DamageRegion SdlFrameDamage::Changed(std::size_t shared) const {
  const std::size_t head = SharedShownHead(shared);
  const std::size_t tail = SharedShownTail(head);
  const std::size_t last_end = last_.commands.size() - tail;
  const std::size_t next_end = next_.commands.size() - tail;
  DamageRegion region(screen_);
  for (std::size_t place = head;; ++place) {
    const std::size_t last_index = last_hidden_ + place;
    const std::size_t next_index = next_hidden_ + place;
    const bool in_last = last_index < last_end;
    const bool in_next = next_index < next_end;
    if (!in_last && !in_next) {
      break;
    }
    // Commands are paired by place, so an insertion in the middle can make the ones after it
    // differ until the shared tail begins.
    if (in_next && in_last && next_.commands[next_index] == last_.commands[last_index]) {
      continue;
    }
    if (in_next) {
      region.Add(bounds_[next_index]);
    }
    if (in_last) {
      // The old place needs drawing too, to uncover what lay behind a command that moved or went
      // away.
      region.Add(measure_.Of(last_.commands[last_index]));
    }
  }
  return region;
}

bool SdlFrameDamage::Straddles(const SDL_Rect& copy, DamageRegion& region) const {
  SDL_Rect on_screen{};
  // A copy must lie inside a single rectangle to count as held; one that two rectangles cover
  // between them is still added.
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
  // Growing for one copy can make the region cut another already checked, so passes repeat until
  // one changes nothing. The region stays inside the screen, which bounds the growth.
  for (bool grown = true; grown;) {
    grown = false;
    for (const SDL_Rect& copy : copies) {
      // The call stands first because || would otherwise skip the remaining copies after the first
      // growth.
      grown = Straddles(copy, region) || grown;
    }
  }
}

std::int64_t SdlFrameDamage::RegionPixels(const DamageRegion& region, std::size_t first) const {
  // The region counts once by itself, then once more for each command over it: 100x100 pixels
  // under two covering commands make 30000.
  std::int64_t pixels = region.Pixels();
  for (std::size_t index = first; index < bounds_.size(); ++index) {
    for (const SDL_Rect& rect : region.Rects()) {
      pixels += OverlapPixels(bounds_[index], rect);
    }
  }
  return pixels;
}

std::int64_t SdlFrameDamage::WholePixels(std::size_t first) const {
  // The same count with the whole screen as the region; use the same first in both for a fair
  // comparison.
  std::int64_t pixels = static_cast<std::int64_t>(screen_.w) * screen_.h;
  for (std::size_t index = first; index < bounds_.size(); ++index) {
    pixels += OverlapPixels(bounds_[index], screen_);
  }
  return pixels;
}

}  // namespace platform
