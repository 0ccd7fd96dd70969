#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class BackdropPixels;
class Engine;

// The report's "labels": every text a player sees now, in drawing order: active labels with glyphs to draw
// whose middle nothing drawn later covers (a graphic taking taps there that is not mostly see-through,
// such as a dialog's dimming, or an opaque image) and whose rectangle meets the window. Each is {"path"
// (names from the root), "text", "rect" (window pixels from the top left), "font_size" (canvas units, as
// drawn after fitting), "font_px" (window pixels), "fits" (every glyph inside the label's rectangle, its
// masks and the window), "contrast" (the text's own colour, unfaded by its canvas groups, against the
// backdrop under its glyphs, the lowest tenth of those pixels left out; null without a backdrop)}.
class LabelReport {
 public:
  static nlohmann::json Build(const Engine& engine, const BackdropPixels* backdrop);
};

}  // namespace platform
