/*
 * Redraws a whole draw list with plain SDL calls. The public Draw clears the target, passes each
 * command in list order to the overload for its type, so later ones cover earlier ones, and
 * presents once at the end. The list counts y upwards from the bottom and SDL downwards from the
 * top, so the overloads flip it with height_, which must be set before the first command.
 */
#include "BareSdlFrame.h"

#include <algorithm>
#include <cmath>

namespace escape {
namespace {

// Channels outside 0 to 1 are clamped before rounding, so the cast cannot wrap; 0.5 becomes 128.
SDL_Color ToSdl(platform::Color color) {
  const auto byte = [](double channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

BareSdlFrame::BareSdlFrame(SDL_Renderer& renderer, std::filesystem::path resources_folder,
                           std::vector<std::filesystem::path> font_files)
    : renderer_(renderer),
      sprites_(renderer, std::move(resources_folder)),
      glyphs_(renderer, std::move(font_files)) {}

void BareSdlFrame::Draw(const platform::DrawList& list) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  height_ = static_cast<float>(height);
  SDL_SetRenderDrawColor(&renderer_, 28, 33, 43, 255);
  SDL_RenderClear(&renderer_);
  // Governs the untextured fills and triangles; copies follow the blend mode of their texture.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  for (const platform::DrawCommand& command : list.commands) {
    std::visit([this](const auto& draw) { Draw(draw); }, command);
  }
  SDL_RenderPresent(&renderer_);
}

// Gives the upright box around the corners, so a rotated quad loses its rotation. At a height of
// 960, corners from y 100 to 150 give a top edge of 810 and a height of 50.
SDL_FRect BareSdlFrame::Bounds(const std::array<platform::Vector2, 4>& corners) const {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {static_cast<float>(left), height_ - static_cast<float>(top), static_cast<float>(right - left),
          static_cast<float>(top - bottom)};
}

void BareSdlFrame::Draw(const platform::ShapeDraw& shape) {
  vertices_.clear();
  indices_.clear();
  const SDL_Color color = ToSdl(shape.color);
  for (const platform::Vector2 point : shape.outline) {
    vertices_.push_back(
        {{static_cast<float>(point.x), height_ - static_cast<float>(point.y)}, color, {0, 0}});
  }
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
  for (int i = 1; i + 1 < static_cast<int>(shape.outline.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void BareSdlFrame::Draw(const platform::MeshDraw& mesh) {
  vertices_.clear();
  const SDL_Color color = ToSdl(mesh.color);
  for (const platform::Vector2 point : mesh.triangles) {
    vertices_.push_back(
        {{static_cast<float>(point.x), height_ - static_cast<float>(point.y)}, color, {0, 0}});
  }
  // Without indices SDL takes each three vertices in turn as a triangle.
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void BareSdlFrame::Draw(const platform::ImageDraw& image) {
  const SDL_FRect bounds = Bounds(image.corners);
  const SDL_Color color = ToSdl(image.color);
  SDL_Texture* texture = image.sprite.empty() ? nullptr : sprites_.Find(image.sprite);
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(&renderer_, &bounds);
    return;
  }
  // The tint stays on the cached texture, so it is set again before every copy.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(&renderer_, texture, nullptr, &bounds);
}

void BareSdlFrame::Draw(const platform::TextDraw& text) {
  for (const platform::GlyphDraw& glyph : text.glyphs) {
    const SDL_FRect bounds = Bounds(glyph.corners);
    // The glyph is looked up at its rounded pixel height, 23.6 becoming 24; one that is not found
    // is skipped.
    if (const platform::SdlGlyphCache::Glyph* found =
            glyphs_.Find(glyph.code, static_cast<int>(std::lround(bounds.h)))) {
      const SDL_Color color = ToSdl(glyph.colors[0]);
      SDL_SetTextureColorMod(found->texture, color.r, color.g, color.b);
      SDL_RenderCopyF(&renderer_, found->texture, nullptr, &bounds);
    }
  }
}

}  // namespace escape
