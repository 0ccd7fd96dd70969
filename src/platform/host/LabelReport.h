#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class BackdropPixels;
class Engine;

// The report's "labels": every text a player sees now, in drawing order: active labels (no shadows) with
// glyphs to draw whose rectangle meets the window and whose middle no image drawn later hides (one at least
// 0.4 opaque: a dialog's dimming, a panel, a badge; an invisible blocker hides nothing). Each is {"path"
// (names from the root), "text", "rect" (window pixels from the top left), "font_size" (canvas units, as
// drawn after fitting), "font_px" (window pixels), "fits" (every glyph inside the label's rectangle and the
// window; a scrolling list's viewport may cut it), "contrast" (the text's own colour, unfaded by its canvas
// groups, against the backdrop under the middle of its glyphs' boxes inside its masks, the lowest tenth of
// those pixels left out; null without a backdrop)}.
class LabelReport {
 public:
  static nlohmann::json Build(const Engine& engine, const BackdropPixels* backdrop);
};

}  // namespace platform
