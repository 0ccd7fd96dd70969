#include "platform/host/LabelReport.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Contrast.h"
#include "platform/render/BackdropPixels.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Glyph edges may stand this far past their rectangle (rounding of the layout).
constexpr double kFitTolerance = 1;
// Pixels sampled across a glyph's height at most.
constexpr double kSamplesPerGlyph = 12;
// The share of a glyph's box on each side that is not sampled.
constexpr double kMargin = 0.2;
// The share of a text's darkest-contrast pixels that does not count (edges of sprites and the like).
constexpr double kIgnoredShare = 0.1;
// An image at least this opaque over a text hides it or dims it past reading.
constexpr double kHiding = 0.4;

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* parent = object.GetTransform().Parent(); parent != nullptr;
       parent = parent->Parent()) {
    path = parent->Owner().Name() + "/" + path;
  }
  return path;
}

Rect GlyphBounds(const GlyphDraw& glyph) {
  double left = glyph.corners[0].x;
  double right = left;
  double bottom = glyph.corners[0].y;
  double top = bottom;
  for (const Vector2& corner : glyph.corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return {left, bottom, right - left, top - bottom};
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kFitTolerance && inner.y >= outer.y - kFitTolerance &&
         inner.x + inner.width <= outer.x + outer.width + kFitTolerance &&
         inner.y + inner.height <= outer.y + outer.height + kFitTolerance;
}

// A scrolling list's viewport may cut a text at its edge; its own rectangle and the window may not.
bool Fits(const TextDraw& text, const Rect& rect, const Rect& window) {
  return std::all_of(text.glyphs.begin(), text.glyphs.end(), [&](const GlyphDraw& glyph) {
    const Rect bounds = GlyphBounds(glyph);
    return Encloses(rect, bounds) && Encloses(window, bounds);
  });
}

// Only where the glyphs are drawn: a mask's cut leaves what lies past it unjudged.
nlohmann::json ContrastOf(const TextDraw& text, const std::optional<Rect>& clip,
                          const BackdropPixels& backdrop) {
  std::vector<double> ratios;
  for (const GlyphDraw& glyph : text.glyphs) {
    const Rect box = GlyphBounds(glyph);
    // The middle of the glyph's box, where its strokes are: its margins are the line's empty space.
    const Rect bounds{box.x + box.width * kMargin, box.y + box.height * kMargin,
                      box.width * (1 - 2 * kMargin), box.height * (1 - 2 * kMargin)};
    const double step = std::max(1.0, bounds.height / kSamplesPerGlyph);
    for (double y = bounds.y + step / 2; y < bounds.y + bounds.height; y += step) {
      for (double x = bounds.x + step / 2; x < bounds.x + bounds.width; x += step) {
        const int column = static_cast<int>(std::floor(x));
        const int row = static_cast<int>(std::floor(y));
        if (column < 0 || row < 0 || column >= backdrop.Width() || row >= backdrop.Height() ||
            (clip && !clip->Contains({x, y}))) {
          continue;
        }
        const Color behind = backdrop.At(column, row);
        ratios.push_back(Contrast::Ratio(Contrast::Blend(glyph.colors[0], behind), behind));
      }
    }
  }
  if (ratios.empty()) {
    return nullptr;
  }
  const auto kept =
      ratios.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(ratios.size()) * kIgnoredShare);
  std::nth_element(ratios.begin(), kept, ratios.end());
  return std::round(*kept * 100) / 100;
}

double SeenAlpha(const Graphic& graphic) {
  return graphic.IsDrawn() ? graphic.Alpha() * CanvasGroup::CombinedAlpha(graphic.GetGameObject()) : 0;
}

// Whether an image drawn after the label lies over its middle and is not mostly see-through: a dialog's
// dimming, a panel, a badge laid over a count (an invisible blocker hides nothing).
bool IsCovered(const std::vector<Graphic*>& order, std::size_t index, Vector2 middle) {
  return std::any_of(order.begin() + static_cast<std::ptrdiff_t>(index) + 1, order.end(),
                     [&](const Graphic* later) {
                       const auto* image = dynamic_cast<const Image*>(later);
                       const RectTransform* rect = image != nullptr ? image->GetRectTransform() : nullptr;
                       return rect != nullptr && SeenAlpha(*image) >= kHiding &&
                              RectMask::ScreenBounds(*rect).Contains(middle);
                     });
}

}  // namespace

nlohmann::json LabelReport::Build(const Engine& engine, const BackdropPixels* backdrop) {
  nlohmann::json labels = nlohmann::json::array();
  const double width = engine.GetDevice().ScreenWidth();
  const double height = engine.GetDevice().ScreenHeight();
  const Rect window{0, 0, width, height};
  const std::vector<Graphic*> order = GraphicOrder::Collect(engine);
  for (std::size_t index = 0; index < order.size(); ++index) {
    auto* label = dynamic_cast<Label*>(order[index]);
    const RectTransform* rect = label != nullptr ? label->GetRectTransform() : nullptr;
    const double group_alpha = label != nullptr ? CanvasGroup::CombinedAlpha(label->GetGameObject()) : 0;
    if (rect == nullptr || !label->IsDrawn() || label->IsShadow() || label->Alpha() * group_alpha <= 0) {
      continue;
    }
    const Rect bounds = RectMask::ScreenBounds(*rect);
    const std::optional<Rect> clip = RectMask::ClipFor(label->GetGameObject());
    const Vector2 middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // Judged at the label's own colour: a text fading in or out with its screen is passing, not its look.
    const TextDraw text = DrawListBuilder::LabelDraw(*label, *rect, 1);
    if (text.glyphs.empty() || bounds.Intersection(window).IsEmpty() ||
        (clip && clip->Intersection(bounds).IsEmpty()) || IsCovered(order, index, middle)) {
      continue;
    }
    const double scale = std::abs(label->GetTransform().LossyScale().y);
    labels.push_back(
        {{"path", PathOf(label->GetGameObject())},
         {"text", label->Text()},
         {"rect",
          {{"x", bounds.x},
           {"y", height - bounds.y - bounds.height},
           {"width", bounds.width},
           {"height", bounds.height}}},
         {"font_size", label->DrawnFontSize()},
         {"font_px", std::round(label->DrawnFontSize() * scale * 10) / 10},
         {"fits", Fits(text, bounds, window)},
         {"contrast", backdrop != nullptr ? ContrastOf(text, clip, *backdrop) : nlohmann::json(nullptr)}});
  }
  return labels;
}

}  // namespace platform
