/*
 * Lays text out at the wanted size and, if it leaves the rectangle, tries again until it fits or
 * the sizes run out. Build first measures the plain layout; then it either only shrinks the font,
 * or has Wrap or Cut work out byte edits from the character corners, applies them to the source
 * text and lays that out again. The result carries the layout together with the size it was made
 * at.
 */
#include "platform/ui/TextFit.h"

#include "platform/math/Color.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

// Slack shared by Fits, Wrap and Cut; were it larger in Wrap, a line accepted there could be
// refused by Fits.
constexpr double kTolerance = 0.5;
// Each further try at a smaller size, and how small a wrapped or cut text may get.
constexpr double kShrinkStep = 0.92;
constexpr double kSmallestShare = 0.3;
constexpr std::string_view kEllipsis = "\u2026";

struct Extent {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
  bool empty = true;
};

Extent Measure(const TextLayout& layout) {
  Extent extent;
  for (const TextCharacter& character : layout.Characters()) {
    if (character.code == '\n') {
      continue;
    }
    const double left = character.corners[0].x;
    const double right = character.corners[2].x;
    const double bottom = character.corners[0].y;
    const double top = character.corners[1].y;
    // The first character replaces the zeros; merging with them would stretch the box to the
    // origin.
    if (extent.empty) {
      extent = {left, right, bottom, top, false};
    } else {
      extent = {std::min(extent.left, left), std::max(extent.right, right), std::min(extent.bottom, bottom),
                std::max(extent.top, top), false};
    }
  }
  return extent;
}

bool IsCjk(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// A change to the source text: bytes [from, to) become `with`.
struct Edit {
  std::size_t from;
  std::size_t to;
  std::string_view with;
};

std::string Apply(std::string_view text, std::vector<Edit> edits) {
  // From the back to the front, so that a replacement of another length does not shift the offsets
  // still to be used. The ranges must not overlap.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from > b.from; });
  std::string result(text);
  for (const Edit& edit : edits) {
    result.replace(edit.from, edit.to - edit.from, edit.with);
  }
  return result;
}

// Line breaks that keep each line of the one-line layout within the width: a space becomes a break, or a
// break goes in before a CJK character.
std::string Wrap(std::string_view text, const TextLayout& layout, double width) {
  constexpr std::size_t kNone = std::string_view::npos;
  const std::vector<TextCharacter>& characters = layout.Characters();
  std::vector<Edit> edits;
  std::size_t line_start = 0;
  std::size_t candidate = kNone;
  // Widths are differences between corners on the same line, so the shift from alignment cancels
  // out. With characters 10 wide and a width of 55, "aa bb cc" becomes too wide at the first c,
  // which ends at 70, and breaks at the space before it.
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const TextCharacter& character = characters[i];
    if (character.code == '\n') {
      line_start = i + 1;
      candidate = kNone;
      continue;
    }
    if (i > line_start && IsCjk(character.code)) {
      candidate = i;
    }
    // A space at the end of a line is not drawn: it never makes the line too wide.
    const bool too_wide = character.code != ' ' &&
                          character.corners[2].x - characters[line_start].corners[0].x > width + kTolerance;
    // A line with no break point after its first character stays too wide here, and Build goes on
    // to a smaller size.
    if (too_wide && candidate != kNone && candidate > line_start) {
      const TextCharacter& at = characters[candidate];
      // A space is one byte and gives way to the break; before a CJK character nothing is removed,
      // and that character starts the new line.
      if (at.code == ' ') {
        edits.push_back({at.source_index, at.source_index + 1, "\n"});
        line_start = candidate + 1;
      } else {
        edits.push_back({at.source_index, at.source_index, "\n"});
        line_start = candidate;
      }
      candidate = kNone;
      for (std::size_t j = line_start + 1; j < i; ++j) {
        if (characters[j].code == ' ' || IsCjk(characters[j].code)) {
          candidate = j;
        }
      }
    }
    if (character.code == ' ') {
      candidate = i;
    }
  }
  return Apply(text, std::move(edits));
}

// Each line wider than the width cut after its last character that leaves room for the ellipsis.
std::string Cut(std::string_view text, const TextLayout& layout, double width, double ellipsis_width) {
  const std::vector<TextCharacter>& characters = layout.Characters();
  std::vector<Edit> edits;
  std::size_t line_start = 0;
  // Runs one step past the last character, so that a last line without a newline is handled too.
  for (std::size_t line_end = 0; line_end <= characters.size(); ++line_end) {
    if (line_end < characters.size() && characters[line_end].code != '\n') {
      continue;
    }
    if (line_end > line_start &&
        characters[line_end - 1].corners[2].x - characters[line_start].corners[0].x > width + kTolerance) {
      const double left = characters[line_start].corners[0].x;
      // With characters 10 wide, a width of 50 and an ellipsis of 10, four characters are kept. If
      // not even one leaves room, the line becomes the ellipsis alone.
      std::size_t keep = line_start;
      while (keep < line_end && characters[keep].corners[2].x - left + ellipsis_width <= width + kTolerance) {
        ++keep;
      }
      while (keep > line_start && characters[keep - 1].code == ' ') {
        --keep;
      }
      if (keep == line_end) {
        line_start = line_end + 1;
        continue;
      }
      // Ends before the newline, so the next line stays separate.
      const std::size_t end = line_end < characters.size() ? characters[line_end].source_index : text.size();
      edits.push_back({characters[keep].source_index, end, kEllipsis});
    }
    line_start = line_end + 1;
  }
  return Apply(text, std::move(edits));
}

}  // namespace

// Text that is empty or holds only newlines fits any rectangle.
bool TextFit::Fits(const TextLayout& layout, Rect rect) {
  const Extent extent = Measure(layout);
  return extent.empty ||
         (extent.left >= rect.x - kTolerance && extent.right <= rect.x + rect.width + kTolerance &&
          extent.bottom >= rect.y - kTolerance && extent.top <= rect.y + rect.height + kTolerance);
}

TextFit::Fitted TextFit::Build(std::string_view text, bool markup, Color color, double font_size,
                               TextAlignment alignment, Rect rect, TextOverflow overflow,
                               const IGlyphAdvances* advances) {
  const auto layout = [&](std::string_view source, double size) {
    return TextLayout::Build(source, markup, color, size, alignment, rect, advances);
  };
  Fitted fitted{layout(text, font_size), font_size};
  if (overflow == TextOverflow::Overflow || rect.IsEmpty() || font_size <= 0 || Fits(fitted.layout, rect)) {
    return fitted;
  }
  const double smallest = font_size * kSmallestShare;
  if (overflow == TextOverflow::Shrink) {
    const Extent extent = Measure(fitted.layout);
    // A text of 200 by 50 in a rectangle of 100 by 40 gives min(0.5, 0.8) = 0.5, so the loop
    // starts at half the size. The cap at 1 below keeps text from growing when it is small enough
    // but lies outside the rectangle.
    const double share = std::min(rect.width / std::max(extent.right - extent.left, 1e-9),
                                  rect.height / std::max(extent.top - extent.bottom, 1e-9));
    for (double size = font_size * std::min(share, 1.0); size > 0; size *= kShrinkStep) {
      fitted = {layout(text, size), size};
      if (Fits(fitted.layout, rect)) {
        break;
      }
    }
    return fitted;
  }
  // Each try starts from the original text, since a smaller size may need fewer breaks or cuts.
  // From size 20 the floor is 6, which allows 15 tries, the last at about 6.2; if none fits, that
  // last one is returned.
  for (double size = font_size; size >= smallest; size *= kShrinkStep) {
    const TextLayout plain = layout(text, size);
    std::string source;
    if (overflow == TextOverflow::Wrap) {
      source = Wrap(text, plain, rect.width);
    } else {
      // Measured anew for each size, because Cut has to reserve the ellipsis's width at that size.
      const Extent mark =
          Measure(TextLayout::Build(kEllipsis, false, color, size, alignment, rect, advances));
      source = Cut(text, plain, rect.width, mark.right - mark.left);
    }
    fitted = {layout(source, size), size};
    if (Fits(fitted.layout, rect)) {
      break;
    }
  }
  return fitted;
}

}  // namespace platform
