/*
 * Setters here only mark the label dirty; the work waits until a layout or the drawn size is asked
 * for and IsStale finds that the last build no longer matches. Effects edit layout_, while drawn_
 * holds the copy that gets drawn, and PushLayout carries the first over to the second.
 */
#include "platform/ui/Label.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextFit.h"

namespace platform {

void Label::SetText(std::string text) {
  if (text != text_) {
    text_ = std::move(text);
    dirty_ = true;
  }
}

void Label::SetFontSize(double size) {
  font_size_ = size;
  dirty_ = true;
}

double Label::DrawnFontSize() {
  if (IsStale()) {
    ForceLayoutUpdate();
  }
  return drawn_font_size_;
}

void Label::SetOverflow(TextOverflow overflow) {
  overflow_ = overflow;
  dirty_ = true;
}

void Label::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  dirty_ = true;
}

void Label::SetRichText(bool rich_text) {
  rich_text_ = rich_text;
  dirty_ = true;
}

// The rectangle and colour can change without passing through these setters, so they are compared
// with the values noted at the last build instead of raising dirty_.
bool Label::IsStale() const {
  const RectTransform* rect = GetRectTransform();
  return dirty_ || (rect != nullptr && rect->GetRect() != built_rect_) || GetColor() != built_color_;
}

void Label::ForceLayoutUpdate() {
  const RectTransform* rect = GetRectTransform();
  built_rect_ = rect != nullptr ? rect->GetRect() : Rect{};
  built_color_ = GetColor();
  TextFit::Fitted fitted = TextFit::Build(text_, rich_text_, built_color_, font_size_, alignment_,
                                          built_rect_, overflow_, GetEngine().GetDevice().GlyphAdvances());
  layout_ = std::move(fitted.layout);
  drawn_font_size_ = fitted.font_size;
  dirty_ = false;
  PushLayout();
}

TextLayout& Label::Layout() {
  if (IsStale()) {
    ForceLayoutUpdate();
  }
  return layout_;
}

void Label::PushLayout() {
  drawn_ = layout_;
}

const TextLayout& Label::DrawnLayout() {
  if (IsStale()) {
    ForceLayoutUpdate();
  }
  return drawn_;
}

bool Label::IsCharacterDrawn(std::size_t index) {
  const auto& characters = DrawnLayout().Characters();
  const bool under_maximum =
      max_visible_characters_ < 0 || index < static_cast<std::size_t>(max_visible_characters_);
  // With a maximum of 3, indices 0 to 2 can be drawn and 3 cannot. The size test comes first so
  // that an index past the end is never read.
  return index < characters.size() && characters[index].is_visible && under_maximum;
}

}  // namespace platform
