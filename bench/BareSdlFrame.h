#pragma once

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/sdl/SdlSpriteCache.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <vector>

namespace escape {

// The baseline of the frame benchmarks: a plain SDL program redrawing a frame's list whole with one SDL
// call per thing it shows, blended, on the same renderer: a clear, each board shape as a triangle fan, each
// image as a copy of its sprite (a fill without one) over its bounds, each glyph as a copy, each mesh as its
// triangles. No edges, slices, masks or reuse of the last frame. Textures come from the same caches the game
// draws with.
class BareSdlFrame {
 public:
  BareSdlFrame(SDL_Renderer& renderer, std::filesystem::path resources_folder,
               std::vector<std::filesystem::path> font_files);

  void Draw(const platform::DrawList& list);

 private:
  SDL_FRect Bounds(const std::array<platform::Vector2, 4>& corners) const;
  void Draw(const platform::ShapeDraw& shape);
  void Draw(const platform::ImageDraw& image);
  void Draw(const platform::TextDraw& text);
  void Draw(const platform::MeshDraw& mesh);

  SDL_Renderer& renderer_;
  platform::SdlSpriteCache sprites_;
  platform::SdlGlyphCache glyphs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  float height_ = 0;
};

}  // namespace escape
