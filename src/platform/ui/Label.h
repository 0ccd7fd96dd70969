#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextOverflow.h"

#include <string>
#include <vector>

namespace platform {

// A text drawn in its rectangle, plain or with markup (see RichTextParser). Its per-character layout is what
// gets drawn: effects edit Layout() (corners, colours, visibility) and PushLayout() makes the edits the drawn
// ones; any change to the text, size, alignment, colour, markup flag or rectangle rebuilds the layout from
// scratch (and pushes it) the next time it is asked for. Characters from index MaxVisibleCharacters on are
// not drawn; a negative maximum draws them all. A text too big for the rectangle is fitted by the label's
// overflow rule (see TextOverflow; shrinking unless the template says otherwise).
class Label : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  double FontSize() const { return font_size_; }
  void SetFontSize(double size);
  // The size the text is drawn at once fitted into the rectangle.
  double DrawnFontSize();
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow);
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  bool IsRichText() const { return rich_text_; }
  void SetRichText(bool rich_text);
  // A shadow repeats another label drawn over it, for looks: that one is the text read.
  bool IsShadow() const { return shadow_; }
  void SetShadow(bool shadow) { shadow_ = shadow; }
  const std::string& FontAsset() const { return font_asset_; }
  void SetFontAsset(std::string font_asset) { font_asset_ = std::move(font_asset); }
  // Fonts asked in order for characters the font asset lacks.
  const std::vector<std::string>& FallbackFonts() const { return fallback_fonts_; }
  std::vector<std::string>& MutableFallbackFonts() { return fallback_fonts_; }
  int MaxVisibleCharacters() const { return max_visible_characters_; }
  void SetMaxVisibleCharacters(int count) { max_visible_characters_ = count; }

  TextLayout& Layout();
  // Rebuilds from the text now, dropping unpushed edits, and pushes.
  void ForceLayoutUpdate();
  void PushLayout();
  const TextLayout& DrawnLayout();
  // Whether the character at this layout index is drawn: visible and under the maximum.
  bool IsCharacterDrawn(std::size_t index);

 private:
  bool IsStale() const;

  std::string text_;
  double font_size_ = 36;
  double drawn_font_size_ = 36;
  TextOverflow overflow_ = TextOverflow::Shrink;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool rich_text_ = true;
  bool shadow_ = false;
  std::string font_asset_;
  std::vector<std::string> fallback_fonts_;
  int max_visible_characters_ = -1;
  TextLayout layout_;
  TextLayout drawn_;
  bool dirty_ = true;
  Rect built_rect_;
  Color built_color_;
};

}  // namespace platform
