#include "platform/ui/TextLayout.h"

#include "platform/core/IGlyphAdvances.h"
#include "platform/ui/RichTextParser.h"

namespace platform {
namespace {

// Decides visibility only: a space or tab still takes its full advance and so still widens its
// line.
bool IsWhitespace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == 0x3000 || code == 0xA0;
}

// The part of the free width that goes to the left of a line: 0 puts it all on the right, 1 all on
// the left.
double HorizontalShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft:
      return 0;
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom:
      return 0.5;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
      return 1;
  }
  return 0;
}

// The part of the free height that goes above the block of lines.
double VerticalShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::TopLeft:
    case TextAlignment::Top:
    case TextAlignment::TopRight:
      return 0;
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right:
      return 0.5;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
      return 1;
  }
  return 0;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, bool markup, Color color, double font_size,
                             TextAlignment alignment, Rect rect, const IGlyphAdvances* advances) {
  TextLayout layout;
  const auto advance_of = [&](char32_t code) {
    if (code == '\n') {
      return 0.0;
    }
    return font_size * (advances != nullptr ? advances->Advance(code) : kAdvancePerFontSize);
  };
  // Starts with one line, so an empty text has a line count of 1 and back() is valid from the
  // first character.
  std::vector<double> line_widths{0};
  for (const RichTextParser::Character& parsed : RichTextParser::Parse(text, markup, color)) {
    TextCharacter character;
    character.code = parsed.code;
    character.source_index = parsed.source_index;
    character.is_visible = !IsWhitespace(parsed.code);
    character.line = static_cast<int>(line_widths.size()) - 1;
    // Offset and width in the line for now; placed below once the line widths are known.
    const double width = advance_of(parsed.code);
    character.corners[0].x = line_widths.back();
    character.corners[3].x = width;
    character.colors.fill(parsed.color);
    layout.characters_.push_back(character);
    // The '\n' belongs to the line it ends, and a text ending in '\n' gets a last empty line.
    if (parsed.code == '\n') {
      line_widths.push_back(0);
    } else {
      line_widths.back() += width;
    }
  }
  layout.line_count_ = static_cast<int>(line_widths.size());
  const double block_height = font_size * layout.line_count_;
  // With a height of 100, font size 20, two lines and a centred alignment, 60 is free, so the
  // block spans from 70 down to 30 above rect.y. A block taller than the rectangle makes the free
  // height negative and, when centred, sticks out equally at both ends.
  const double top = rect.y + rect.height - (rect.height - block_height) * VerticalShare(alignment);
  for (TextCharacter& character : layout.characters_) {
    const double line_width = line_widths[character.line];
    const double left =
        rect.x + (rect.width - line_width) * HorizontalShare(alignment) + character.corners[0].x;
    const double width = character.corners[3].x;
    const double bottom = top - font_size * (character.line + 1);
    // Corner order is bottom left, top left, top right, bottom right. The offset and width kept in
    // corners 0 and 3 must be read before this overwrites them.
    character.corners = {Vector2{left, bottom}, Vector2{left, bottom + font_size},
                         Vector2{left + width, bottom + font_size}, Vector2{left + width, bottom}};
  }
  return layout;
}

}  // namespace platform
