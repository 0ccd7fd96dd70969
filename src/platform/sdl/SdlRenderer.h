#pragma once

#include "platform/host/FrameDraws.h"
#include "platform/math/Color.h"
#include "platform/render/BackdropPixels.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/DrawList.h"
#include "platform/render/IRenderer.h"
#include "platform/sdl/SdlCommandBounds.h"
#include "platform/sdl/SdlFrameSnapshot.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/sdl/SdlSpriteCache.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

class SdlFrameDamage;
class SdlRenderTarget;

// Draws each frame's DrawList in the list's order, over a plain background, and shows it: upright
// rectangles, with SDL's software renderer, as SDL fills and copies, which it draws far faster, the rest with
// SDL_RenderGeometry, or, for untextured triangles on a target whose pixels lie in memory, straight into them
// (see SdlSurfaceTriangles). Board shapes are filled in their colours (a ring around its hole), their edges
// anti-aliased by a band that fades out beyond them. Images are their sprite (see SdlSpriteCache) tinted by
// their colour, or a rectangle in their colour when they have none or it is missing; fill_amount keeps that
// share from the left. Labels draw each glyph of their layout in its own box and colours, centred, narrowed
// to the box when the font's glyph is wider.
// A frame draws only what changed since the last one: nothing when its list is the last one's and the target
// kept that image, else, with the software renderer, it starts from a snapshot of the commands it shares
// with the last list: the board's shapes (while some move, those before the first that moved), or all the
// last two lists shared; when the target kept the last image and redrawing the few rectangles the changed
// commands touch costs less, only those are drawn again. Nothing under an opaque plain rectangle over the
// whole screen (a loading screen's) is drawn. The target must outlive this object.
class SdlRenderer final : public IRenderer {
 public:
  static constexpr Color kBackground{0.11, 0.13, 0.17, 1};

  SdlRenderer(SdlRenderTarget& target, std::filesystem::path resources_folder,
              std::vector<std::filesystem::path> font_files);

  void Render(const DrawList& list) override;
  // Draws the list without its texts, reads the pixels back and shows nothing: what lies behind each text.
  // The next frame draws over it. Nothing when the pixels cannot be read (logged).
  std::optional<BackdropPixels> DrawBackdrop(const DrawList& list);
  // Writes the next frame drawn to this PNG file, before it is shown.
  void CaptureNextFrame(std::filesystem::path file);
  // Captures that could not be written (each logged).
  std::int64_t FailedCaptures() const { return failed_captures_; }
  // Sprite and glyph textures made so far: a steady frame adds none.
  std::int64_t TexturesCreated() const;
  // What every frame rendered so far drew.
  const FrameDraws& Draws() const { return draws_; }

 private:
  // Clears to the background.
  void Clear();
  // How many leading commands do not show: those under the last opaque plain rectangle that covers the
  // whole screen, with the software renderer; 0 when there is none.
  std::size_t HiddenCommands(const DrawList& list) const;
  // Draws the list over what the target holds of the last one, but for its hidden leading commands: its
  // leading commands that match the last list's come from a snapshot that holds them, and what it draws of
  // them becomes one.
  void DrawChanges(const DrawList& list, std::size_t hidden);
  // Draws again only the pixels where the list's shown commands differ from the last one's, when that costs
  // less than the whole frame: each rectangle of them from the deepest snapshot of the shared commands (else
  // the background, or the command that hides those under it), with the later commands that touch it. False,
  // drawing nothing, when it does not.
  bool DrawChangedRegion(const DrawList& list, std::size_t shared, std::size_t hidden);
  // Adds the screen rectangles of the image's copies whose texture pixels differ, given its bounds: none for
  // a fill or a sprite of one colour, the cells not of one colour for one in nine slices.
  void AddCopies(const ImageDraw& image, const SDL_Rect& bounds, const SdlCommandBounds& measure,
                 std::vector<SDL_Rect>& copies);
  // Draws the rectangle again over the last frame: from the snapshot's pixels in it when it holds more than
  // the hidden commands (else the background, or the command that hides them), with the later commands that
  // touch it, nothing outside it.
  void DrawInside(const DrawList& list, const SdlFrameDamage& damage, const SDL_Rect& rect,
                  SdlFrameSnapshot& start, std::size_t hidden);
  // Forgets the snapshots of more commands than the list shares with the last one.
  void ForgetSnapshotsPast(std::size_t shared);
  // The snapshot of the most commands; one of none when none is kept.
  SdlFrameSnapshot& DeepestSnapshot();
  // Puts back the deepest snapshot of the shared commands that holds more than the hidden ones (else clears,
  // or with hidden commands leaves the target to the command that hides them); how many commands it holds.
  std::size_t StartFromSnapshot(std::size_t shared, std::size_t hidden);
  // How many leading commands the list shares with the last one drawn.
  std::size_t SharedCommands(const DrawList& list) const;
  // Draws the commands from first to before last.
  void DrawRange(const DrawList& list, std::size_t first, std::size_t last);
  // Counts a draw call covering the pixels.
  void Count(std::int64_t pixels);
  // The pixels of the rectangle on the target and inside the clip.
  std::int64_t CoveredPixels(const SDL_Rect& rect) const;
  // Draws of a masked command stay inside its clip; none lifts the clip.
  void SetClip(const std::optional<Rect>& clip);
  void Draw(const ShapeDraw& shape);
  // Board shapes' edges fade out over this many pixels beyond their outline.
  static constexpr double kEdgeFeather = 1;

  // The wider shape of the outline colour under a marked shape.
  void DrawOutlineMark(const ShapeDraw& shape);
  // Quads between two outlines of as many points, each outline's vertices in its colour.
  void AddBand(const std::vector<Vector2>& from, Color from_color, const std::vector<Vector2>& to,
               Color to_color);
  // A band from the edge to distance pixels beyond it (inside it when negative), fading to transparent;
  // drawn.
  void AddFeather(const std::vector<Vector2>& edge, Color color, double distance);
  void Draw(const ImageDraw& image);
  // A whole sprite with corners of border texture pixels: the corners keep their shape (scaled as the
  // canvas is, or for round ends as the shorter side is; at most half the shown size), the edges and middle
  // stretch.
  void DrawSliced(const ImageDraw& image, SDL_Texture* texture, int border);
  void Draw(const TextDraw& text);
  void Draw(const MeshDraw& mesh);
  void DrawGlyph(const GlyphDraw& glyph);
  SDL_FPoint ScreenPoint(Vector2 point) const;
  // The pixels of corners (bottom left, top left, top right, bottom right) that a copy can draw.
  std::optional<SDL_FRect> UprightBlitBounds(const std::array<Vector2, 4>& corners) const;
  // Fills the pixels in the colour, or copies the texture's left share into them, modulated by it.
  void Blit(SDL_Texture* texture, const SDL_FRect& bounds, double texture_share, SDL_Color color);
  // Fills the pixels in the colour, blended unless it is opaque.
  void Fill(const SDL_Rect& pixels, SDL_Color color);
  // Copies the source pixels of the texture into the pixels, modulated by the colour.
  void BlitPart(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& bounds, SDL_Color color);
  void AddVertex(Vector2 screen_point, SDL_Color color, SDL_FPoint texture_point = {0, 0});
  void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors,
               SDL_FPoint texture_max, SDL_FPoint texture_min = {0, 0});
  // Draws the vertices and indices gathered since the last flush.
  void Flush(SDL_Texture* texture);
  // Fills the untextured triangles gathered straight into the target's pixels, as SDL would but without
  // its allocation per blended triangle; false when the target has no pixels in memory to fill.
  bool FillInMemory(bool blend);

  SdlRenderTarget& target_;
  SdlSpriteCache sprites_;
  SdlGlyphCache glyphs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::filesystem::path> captures_;
  // After the commands the last two lists shared, after those of an earlier such pair that shared fewer,
  // and after the board's shapes (those before the first that moved, while some move).
  SdlFrameSnapshot shared_snapshot_;
  SdlFrameSnapshot older_snapshot_;
  SdlFrameSnapshot board_snapshot_;
  std::optional<SDL_Rect> clip_;
  // While only a region is redrawn, nothing is drawn outside it.
  std::optional<SDL_Rect> dirty_;
  // The list last drawn by Render, how many of its commands it hid, and whether the target shows it now.
  DrawList last_;
  std::size_t last_hidden_ = 0;
  bool shows_last_ = false;
  SdlRenderTarget::PixelSize last_size_;
  FrameDraw frame_;
  FrameDraws draws_;
  double output_height_ = 0;
  std::int64_t failed_captures_ = 0;
  bool geometry_failure_logged_ = false;
  // Only SDL's software renderer fills triangles slowly enough to be worth copies instead, and reads its
  // pixels back cheaply enough for snapshots.
  bool software_ = false;
};

}  // namespace platform
