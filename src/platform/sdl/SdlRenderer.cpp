#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderTarget.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Uint8 ToByte(double channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlRenderTarget& target, std::filesystem::path resources_folder,
                         std::optional<std::filesystem::path> font_file)
    : target_(target),
      sprites_(target.Renderer(), std::move(resources_folder)),
      glyphs_(target.Renderer(), std::move(font_file)) {}

void SdlRenderer::Render(const DrawList& list) {
  SDL_Renderer& renderer = target_.Renderer();
  output_height_ = target_.OutputSize().height;
  const SDL_Color background = ToSdl(kBackground);
  SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
  SDL_RenderClear(&renderer);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& command : list.commands) {
    std::visit([this](const auto& draw) { Draw(draw); }, command);
  }
  for (const std::filesystem::path& file : captures_) {
    failed_captures_ += target_.SavePng(file) ? 0 : 1;
  }
  captures_.clear();
  SDL_RenderPresent(&renderer);
}

void SdlRenderer::CaptureNextFrame(std::filesystem::path file) {
  captures_.push_back(std::move(file));
}

std::int64_t SdlRenderer::TexturesCreated() const {
  return sprites_.TexturesCreated() + glyphs_.TexturesCreated();
}

void SdlRenderer::DrawOutlineMark(const ShapeDraw& shape) {
  const std::vector<Vector2>& outline = shape.outline;
  const ShapeOutlineMark& mark = *shape.outline_mark;
  Vector2 centre{0, 0};
  for (const Vector2 point : outline) {
    centre = centre + point;
  }
  centre = centre * (1.0 / static_cast<double>(outline.size()));
  // A band from the shape's edge outwards; the shape itself covers what lies inside.
  for (const Vector2 point : outline) {
    const Vector2 away = point - centre;
    const double length = away.Magnitude();
    AddVertex(length > 0 ? point + away * (mark.pixel_width / length) : point, mark.color);
  }
  for (const Vector2 point : outline) {
    AddVertex(point, mark.color);
  }
  const int count = static_cast<int>(outline.size());
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    indices_.insert(indices_.end(), {i, next, count + next, i, count + next, count + i});
  }
  Flush(nullptr);
}

void SdlRenderer::Draw(const ShapeDraw& shape) {
  const std::vector<Vector2>& outline = shape.outline;
  if (outline.size() < 3 || shape.color.a <= 0) {
    return;
  }
  if (shape.outline_mark && shape.outline_mark->color.a > 0 && shape.outline_mark->pixel_width > 0) {
    DrawOutlineMark(shape);
  }
  for (const Vector2 point : outline) {
    AddVertex(point, shape.color);
  }
  const int count = static_cast<int>(outline.size());
  if (shape.kind == ShapeKind::Ring && shape.hole.size() == outline.size()) {
    // A band of quads between each outline point and its hole point.
    for (const Vector2 point : shape.hole) {
      AddVertex(point, shape.color);
    }
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      indices_.insert(indices_.end(), {i, next, count + next, i, count + next, count + i});
    }
  } else {
    for (int i = 1; i + 1 < count; ++i) {
      indices_.insert(indices_.end(), {0, i, i + 1});
    }
  }
  Flush(nullptr);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(&target_.Renderer(), nullptr);
    return;
  }
  // Clips are given from the bottom left, SDL counts rows from the top.
  const SDL_Rect rect{static_cast<int>(std::floor(clip->x)),
                      static_cast<int>(std::floor(output_height_ - clip->y - clip->height)),
                      static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
  SDL_RenderSetClipRect(&target_.Renderer(), &rect);
}

void SdlRenderer::Draw(const ImageDraw& image) {
  if (image.color.a <= 0 || image.fill_amount <= 0) {
    return;
  }
  SetClip(image.clip);
  SDL_Texture* texture = image.sprite.empty() ? nullptr : sprites_.Find(image.sprite);
  const double fill = std::min(image.fill_amount, 1.0);
  const auto& [bottom_left, top_left, top_right, bottom_right] = image.corners;
  const std::array<Vector2, 4> filled{bottom_left, top_left, top_left + (top_right - top_left) * fill,
                                      bottom_left + (bottom_right - bottom_left) * fill};
  AddQuad(filled, {image.color, image.color, image.color, image.color}, {static_cast<float>(fill), 1});
  Flush(texture);
  SetClip(std::nullopt);
}

void SdlRenderer::Draw(const TextDraw& text) {
  SetClip(text.clip);
  for (const GlyphDraw& glyph : text.glyphs) {
    DrawGlyph(glyph);
  }
  SetClip(std::nullopt);
}

void SdlRenderer::DrawGlyph(const GlyphDraw& glyph) {
  const auto& [bottom_left, top_left, top_right, bottom_right] = glyph.corners;
  const Vector2 up = top_left - bottom_left;
  const Vector2 across = bottom_right - bottom_left;
  const double box_height = up.Magnitude();
  const double box_width = across.Magnitude();
  if (box_width <= 0) {
    return;
  }
  const SdlGlyphCache::Glyph* found = glyphs_.Find(glyph.code, static_cast<int>(std::lround(box_height)));
  if (found == nullptr) {
    return;
  }
  const double width = std::min(found->width * box_height / found->height, box_width);
  const double share = width / box_width;
  const Vector2 left = bottom_left + across * ((1 - share) / 2);
  const Vector2 right = left + across * share;
  AddQuad({left, left + up, right + up, right}, glyph.colors, {1, 1});
  Flush(found->texture);
}

void SdlRenderer::AddVertex(Vector2 screen_point, Color color, SDL_FPoint texture_point) {
  vertices_.push_back(
      {{static_cast<float>(screen_point.x), static_cast<float>(output_height_ - screen_point.y)},
       ToSdl(color),
       texture_point});
}

void SdlRenderer::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors,
                          SDL_FPoint texture_max) {
  // Corners bottom left, top left, top right, bottom right; the texture's rows run top down.
  const int first = static_cast<int>(vertices_.size());
  AddVertex(corners[0], colors[0], {0, texture_max.y});
  AddVertex(corners[1], colors[1], {0, 0});
  AddVertex(corners[2], colors[2], {texture_max.x, 0});
  AddVertex(corners[3], colors[3], {texture_max.x, texture_max.y});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SdlRenderer::Flush(SDL_Texture* texture) {
  if (!indices_.empty() &&
      SDL_RenderGeometry(&target_.Renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0 &&
      !geometry_failure_logged_) {
    geometry_failure_logged_ = true;
    Log::Error("SDL: geometry not drawn (", SDL_GetError(), "); later failures are not logged");
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
