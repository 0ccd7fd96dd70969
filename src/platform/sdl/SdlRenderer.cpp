/*
 * Draws a frame's command list through SDL while redrawing as little as it can. Render skips a
 * list equal to the one still shown; otherwise DrawChanges redraws just the changed rectangles, or
 * starts from a snapshot, a covering command or a cleared frame and draws the rest. Draw overloads
 * turn commands into fills, copies or triangles, the last gathered in shared vertex and index
 * lists that Flush sends and empties. The output height, the clip and the rectangle being redrawn
 * are shared state that must be set before drawing.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlFrameDamage.h"
#include "platform/sdl/SdlNineSlice.h"
#include "platform/sdl/SdlRenderTarget.h"
#include "platform/sdl/SdlSurfaceTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

Uint8 ToByte(double channel) {
  // Clamped before scaling, so a channel out of range cannot wrap around in the byte; 0.5 gives
  // 127.5, rounded to 128.
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Opaque draws replace what lies under them: unblended, SDL's software renderer skips reading it.
SDL_BlendMode BlendFor(SDL_Color color) {
  return color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// A texture pixel of the colour under the tint, as SDL's copies modulate it.
SDL_Color Modulated(SDL_Color texel, SDL_Color tint) {
  const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
  return {times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b), times(texel.a, tint.a)};
}

// The edge's pixel: pixels whose centres lie inside, as triangles are filled.
int PixelEdge(float position) {
  // A position of 2.5 gives 2: as a left edge it takes in pixel 2, as a right edge it leaves it
  // out. Rectangles that share an edge thus neither overlap nor leave a gap.
  return static_cast<int>(std::ceil(position - 0.5F));
}

SDL_Rect FilledPixels(const SDL_FRect& bounds) {
  const int left = PixelEdge(bounds.x);
  const int top = PixelEdge(bounds.y);
  // The size is the difference of the rounded edges, not a rounded size: x 1.2 and width 3 give
  // edges 1 and 4.
  return {left, top, PixelEdge(bounds.x + bounds.w) - left, PixelEdge(bounds.y + bounds.h) - top};
}

// SDL's software renderer draws textured triangles one pixel further right and down than filled ones.
SDL_Rect TexturedPixels(const SDL_FRect& bounds) {
  const auto edge = [](float position) { return static_cast<int>(std::floor(position)); };
  const int left = edge(bounds.x);
  const int top = edge(bounds.y);
  // From x 10 and width 5 this covers 6 columns, 10 to 15, where FilledPixels covers 5.
  return {left, top, edge(bounds.x + bounds.w) - left + 1, edge(bounds.y + bounds.h) - top + 1};
}

// The bounds of an upright rectangle, when the screen corners (in order around it) make one: SDL's software
// renderer fills and copies those far faster than it fills triangles.
std::optional<SDL_FRect> UprightBounds(const std::array<SDL_FPoint, 4>& corners) {
  constexpr float kTolerance = 1e-3F;
  const auto same = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const SDL_FPoint from = corners[i];
    const SDL_FPoint to = corners[(i + 1) % corners.size()];
    const SDL_FPoint after = corners[(i + 2) % corners.size()];
    // Each edge must run along exactly one axis, and the next along the other. Equal answers in
    // the first test mean a slanted edge (neither coordinate kept) or one without length (both
    // kept); in the second, two edges in a row along the same axis.
    if (same(from.x, to.x) == same(from.y, to.y) || same(from.x, to.x) == same(to.x, after.x)) {
      return std::nullopt;
    }
  }
  const auto [min_x, max_x] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [min_y, max_y] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return SDL_FRect{min_x, min_y, max_x - min_x, max_y - min_y};
}

// The upright rectangle two triangles tile, when they do: each has three of its corners, and together all
// four, with no overlap.
std::optional<SDL_FRect> TiledRectangle(const std::array<SDL_FPoint, 6>& triangles) {
  constexpr float kTolerance = 1e-3F;
  const auto [min_x, max_x] = std::minmax_element(triangles.begin(), triangles.end(),
                                                  [](SDL_FPoint a, SDL_FPoint b) { return a.x < b.x; });
  const auto [min_y, max_y] = std::minmax_element(triangles.begin(), triangles.end(),
                                                  [](SDL_FPoint a, SDL_FPoint b) { return a.y < b.y; });
  const SDL_FRect bounds{min_x->x, min_y->y, max_x->x - min_x->x, max_y->y - min_y->y};
  // Without a real width and height, opposite edges would match the same point and the corner test
  // below would mean nothing.
  if (bounds.w <= kTolerance || bounds.h <= kTolerance) {
    return std::nullopt;
  }
  const auto same = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
  // Corners by bit: 1 for the right edge, 2 for the bottom one.
  unsigned corners_met = 0;
  for (const SDL_FPoint point : triangles) {
    const bool left = same(point.x, bounds.x);
    const bool top = same(point.y, bounds.y);
    // A point must lie on exactly one of left and right, and one of top and bottom. Equal answers
    // mean it lies between them.
    if (left == same(point.x, bounds.x + bounds.w) || top == same(point.y, bounds.y + bounds.h)) {
      return std::nullopt;
    }
    // The bottom right corner, for example, is number 1 | 2 = 3 and sets bit 8; all four corners
    // make 0xF.
    corners_met |= 1U << ((left ? 0U : 1U) | (top ? 0U : 2U));
  }
  const auto area = [&](std::size_t first) {
    const SDL_FPoint a = triangles[first];
    const SDL_FPoint b = triangles[first + 1];
    const SDL_FPoint c = triangles[first + 2];
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  };
  // A triangle on three different corners has half the rectangle's area, while one that repeats a
  // corner has none and fails.
  const float half = bounds.w * bounds.h / 2;
  const bool halves =
      std::abs(area(0) - half) <= kTolerance * half && std::abs(area(3) - half) <= kTolerance * half;
  return corners_met == 0xFU && halves ? std::optional<SDL_FRect>(bounds) : std::nullopt;
}

// Twice the signed area: positive when the points run anticlockwise (rows counted upwards).
double TwiceArea(const std::vector<Vector2>& points) {
  double area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % points.size()];
    // The cross products add up around the outline: the unit square from the origin,
    // anticlockwise, gives 0 + 1 + 1 + 0 = 2.
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

// The closed convex outline with each edge moved distance pixels outwards (inwards when negative), its
// corners where the moved edges meet; corners sharper than a quarter turn are capped, as a mitre is.
std::vector<Vector2> Offset(const std::vector<Vector2>& outline, double distance) {
  constexpr double kMitreLimit = 2;
  // The sign turns the normals outwards whichever way the outline runs.
  const double winding = TwiceArea(outline) >= 0 ? 1 : -1;
  const std::size_t count = outline.size();
  const auto normal = [&](std::size_t from) {
    const Vector2 edge = outline[(from + 1) % count] - outline[from];
    const double length = edge.Magnitude();
    return length > 0 ? Vector2{edge.y, -edge.x} * (winding / length) : Vector2{0, 0};
  };
  std::vector<Vector2> moved;
  moved.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 before = normal((i + count - 1) % count);
    const Vector2 after = normal(i);
    const Vector2 sum = before + after;
    const double along = sum.Magnitude() > 0 ? (sum.x * after.x + sum.y * after.y) / sum.Magnitude() : 1;
    // Along is the cosine of half the angle between the two normals, and dividing by it keeps both
    // moved edges at the full distance. At a square corner it is 0.707, so the point moves 1.414
    // times the distance. The limit of 2 takes over once along falls below 0.5, when the normals
    // differ by more than 120 degrees.
    const double reach = std::min(1 / std::max(along, 1e-6), kMitreLimit);
    // Opposite normals cancel out and give no direction, so such a point stays where it is.
    moved.push_back(sum.Magnitude() > 0 ? outline[i] + sum * (distance * reach / sum.Magnitude())
                                        : outline[i]);
  }
  return moved;
}

// The pixels of triangles (index triples into the vertices), as areas; slivers round to none.
std::int64_t TrianglePixels(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  double twice_area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const SDL_FPoint a = vertices[static_cast<std::size_t>(indices[i])].position;
    const SDL_FPoint b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
    const SDL_FPoint c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
    // Absolute areas count a triangle the same whichever way it runs. Overlaps count twice and the
    // clip is not applied, unlike in CoveredPixels.
    twice_area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return std::llround(twice_area / 2);
}

// The one colour of a laid cell's texture pixels, when they lie inside the sprite's cell of that colour at
// scale 1 (the cells whose colours the sprite cache knows).
std::optional<SDL_Color> CellColor(const std::array<std::optional<SDL_Color>, 9>* colors,
                                   const std::array<SDL_Rect, 9>& sources, std::size_t index,
                                   const SDL_Rect& source) {
  if (colors == nullptr || !(*colors)[index]) {
    return std::nullopt;
  }
  SDL_Rect inside{};
  // A laid cell can take other texture pixels than the scale 1 cell, as when its corners are cut
  // down to fit. The known colour then holds only if its source lies wholly inside that cell; an
  // empty source has no pixel to differ.
  const bool held = SDL_RectEmpty(&source) == SDL_TRUE ||
                    (SDL_IntersectRect(&source, &sources[index], &inside) == SDL_TRUE &&
                     SDL_RectEquals(&inside, &source) == SDL_TRUE);
  return held ? (*colors)[index] : std::nullopt;
}

Color Transparent(Color color) {
  return {color.r, color.g, color.b, 0};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlRenderTarget& target, std::filesystem::path resources_folder,
                         std::vector<std::filesystem::path> font_files)
    : target_(target),
      sprites_(target.Renderer(), std::move(resources_folder)),
      glyphs_(target.Renderer(), std::move(font_files)),
      shared_snapshot_(target),
      older_snapshot_(target),
      board_snapshot_(target) {
  SDL_RendererInfo info{};
  // When the renderer cannot be asked, the flag stays false, which turns off snapshot taking,
  // partial redraws and upright fills.
  software_ =
      SDL_GetRendererInfo(&target.Renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::Clear() {
  SDL_Renderer& renderer = target_.Renderer();
  const SDL_Color background = ToSdl(kBackground);
  SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
  SDL_RenderClear(&renderer);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  // The whole output counts as drawn, as clearing touches each pixel.
  Count(static_cast<std::int64_t>(size.width) * size.height);
}

void SdlRenderer::DrawRange(const DrawList& list, std::size_t first, std::size_t last) {
  for (std::size_t index = first; index < last; ++index) {
    std::visit([this](const auto& draw) { Draw(draw); }, list.commands[index]);
  }
}

std::size_t SdlRenderer::SharedCommands(const DrawList& list) const {
  // The comparison stops at the end of the shorter list: lists of 10 and 8 commands that agree on
  // the first 8 share 8.
  const auto [differs, unused] =
      std::mismatch(list.commands.begin(), list.commands.end(), last_.commands.begin(), last_.commands.end());
  return static_cast<std::size_t>(differs - list.commands.begin());
}

// Finds the last command that paints the whole screen opaquely and returns its index, so drawing
// can begin with it. Zero means that nothing lies hidden.
std::size_t SdlRenderer::HiddenCommands(const DrawList& list) const {
  if (!software_) {
    return 0;
  }
  const SDL_Rect screen{0, 0, last_size_.width, last_size_.height};
  // Searched from the back, because the last covering command hides the most.
  for (std::size_t index = list.commands.size(); index-- > 0;) {
    const auto* image = std::get_if<ImageDraw>(&list.commands[index]);
    // Only a plain, unclipped, opaque and complete fill is accepted; a sprite may have clear
    // pixels that let what lies below show.
    if (image == nullptr || !image->sprite.empty() || image->clip || ToSdl(image->color).a != 255 ||
        image->fill_amount < 1) {
      continue;
    }
    const std::optional<SDL_FRect> bounds = UprightBlitBounds(image->corners);
    SDL_Rect covered{};
    if (bounds) {
      const SDL_Rect pixels = FilledPixels(*bounds);
      // The fill may reach past the screen; what counts is that its part on the screen is the
      // whole screen.
      if (SDL_IntersectRect(&pixels, &screen, &covered) == SDL_TRUE && covered.x == screen.x &&
          covered.y == screen.y && covered.w == screen.w && covered.h == screen.h) {
        return index;
      }
    }
  }
  return 0;
}

void SdlRenderer::ForgetSnapshotsPast(std::size_t shared) {
  for (SdlFrameSnapshot* snapshot : {&shared_snapshot_, &older_snapshot_, &board_snapshot_}) {
    // A deeper snapshot holds pixels of commands that have since changed. With 9 commands shared,
    // one of 12 is dropped and one of 9 stays; with 0 shared, all are dropped.
    if (snapshot->Commands() > shared) {
      snapshot->Forget();
    }
  }
}

// Returns the board's snapshot when no other is deeper, even if it holds nothing, so callers must
// compare its command count before using it.
SdlFrameSnapshot& SdlRenderer::DeepestSnapshot() {
  SdlFrameSnapshot* deepest = &board_snapshot_;
  for (SdlFrameSnapshot* snapshot : {&shared_snapshot_, &older_snapshot_}) {
    deepest = snapshot->Commands() > deepest->Commands() ? snapshot : deepest;
  }
  return *deepest;
}

// Puts the frame's starting pixels on the target and returns the index of the first command still
// to draw. Snapshots no deeper than the hidden commands are passed over, since the covering
// command would paint over them anyway.
std::size_t SdlRenderer::StartFromSnapshot(std::size_t shared, std::size_t hidden) {
  ForgetSnapshotsPast(shared);
  for (SdlFrameSnapshot* snapshot = &DeepestSnapshot(); snapshot->Commands() > hidden;
       snapshot = &DeepestSnapshot()) {
    if (snapshot->Put()) {
      Count(snapshot->Pixels());
      SDL_SetRenderDrawBlendMode(&target_.Renderer(), SDL_BLENDMODE_BLEND);
      return snapshot->Commands();
    }
    // A snapshot that could not be put back drops to zero commands, so the next pass picks another
    // and the loop ends.
    snapshot->Forget();
  }
  // The first command drawn covers the whole screen.
  if (hidden > 0) {
    return hidden;
  }
  Clear();
  return 0;
}

// Redraws only the rectangles where the two lists differ. Returns false, with nothing drawn, when
// a whole frame is the better choice; DrawChanges then draws that.
bool SdlRenderer::DrawChangedRegion(const DrawList& list, std::size_t shared, std::size_t hidden) {
  ForgetSnapshotsPast(shared);
  SdlFrameSnapshot& start = DeepestSnapshot();
  // Drawing starts after the deepest snapshot, or at the command that hides those under it.
  const std::size_t first = std::max(start.Commands(), hidden);
  const SdlFrameDamage damage({last_, last_hidden_}, {list, hidden},
                              {0, 0, last_size_.width, last_size_.height});
  DamageRegion region = damage.Changed(shared);
  // The region grows before its cost is measured, so the comparison below uses the pixels that
  // will really be redrawn.
  damage.HoldCopiesWhole(
      first,
      [this, &damage](const ImageDraw& image, const SDL_Rect& bounds, std::vector<SDL_Rect>& copies) {
        AddCopies(image, bounds, damage.Measure(), copies);
      },
      region);
  if (region.Empty()) {
    // The commands that changed draw nothing: the frame stays as it is.
    frame_.skipped = true;
    return true;
  }
  const std::int64_t region_pixels = damage.RegionPixels(region, first);
  const std::int64_t whole_pixels = damage.WholePixels(first);
  // A whole frame also takes a snapshot of all the commands shared: worth it when the region costs about
  // what the frame does and would cost far less from there in the frames to come.
  const bool deeper_pays = shared > first && 2 * region_pixels > whole_pixels &&
                           2 * damage.RegionPixels(region, shared) < region_pixels;
  if (region_pixels >= whole_pixels || deeper_pays) {
    return false;
  }
  for (const SDL_Rect& rect : region.Rects()) {
    DrawInside(list, damage, rect, start, hidden);
  }
  // Cleared before SetClip, which falls back to this rectangle; the other way round the clip would
  // stay on the last one redrawn.
  dirty_.reset();
  SetClip(std::nullopt);
  return true;
}

void SdlRenderer::AddCopies(const ImageDraw& image, const SDL_Rect& bounds, const SdlCommandBounds& measure,
                            std::vector<SDL_Rect>& copies) {
  // These draw as fills, which a clip cuts exactly, so there is no copy to hold whole.
  if (image.sprite.empty() || sprites_.UniformColor(image.sprite)) {
    return;
  }
  SDL_Texture* texture = sprites_.Find(image.sprite, image.picture.get());
  const std::array<std::optional<SDL_Color>, 9>* cell_colors = sprites_.SliceColors(image.sprite);
  int width = 0;
  int height = 0;
  // A sprite with known cell colours is judged cell by cell, as DrawSliced draws it: cells of one
  // colour become fills and are left out, so a large panel need not pull its whole area into the
  // region.
  if (texture != nullptr && cell_colors != nullptr && image.fill_amount >= 1 &&
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0) {
    const int border = sprites_.Border(image.sprite);
    if (const auto cells = SdlNineSlice::Lay(image.corners, width, height, border, image.canvas_scale)) {
      const std::array<SDL_Rect, 9> sources = SdlNineSlice::Sources(width, height, border);
      for (std::size_t index = 0; index < cells->size(); ++index) {
        if (!CellColor(cell_colors, sources, index, (*cells)[index].source)) {
          copies.push_back(measure.Quad((*cells)[index].corners, image.clip));
        }
      }
      return;
    }
  }
  // Reached when the cells cannot be told apart or the image is only partly filled; it then counts
  // as one copy.
  copies.push_back(bounds);
}

void SdlRenderer::DrawInside(const DrawList& list, const SdlFrameDamage& damage, const SDL_Rect& rect,
                             SdlFrameSnapshot& start, std::size_t hidden) {
  // Set before SetClip, so that a missing clip means this rectangle and each command's own clip is
  // cut to it.
  dirty_ = rect;
  SetClip(std::nullopt);
  // Put back only inside the rectangle, and only when deeper than the covering command. Otherwise
  // the background is filled, or, with hidden commands, the covering command itself lays the
  // ground.
  const bool from_snapshot = start.Commands() > hidden && start.Put(&rect);
  if (from_snapshot) {
    Count(CoveredPixels(rect));
  } else if (hidden == 0) {
    Fill(rect, ToSdl(kBackground));
  }
  SDL_SetRenderDrawBlendMode(&target_.Renderer(), SDL_BLENDMODE_BLEND);
  // If the snapshot could not be put back, drawing starts at the hidden index instead of the
  // snapshot's count.
  for (std::size_t index = from_snapshot ? start.Commands() : hidden; index < list.commands.size(); ++index) {
    // Commands that miss the rectangle are passed over; those that cross its edge are cut by the
    // clip.
    if (SDL_HasIntersection(&damage.Bounds(index), &rect) == SDL_TRUE) {
      std::visit([this](const auto& draw) { Draw(draw); }, list.commands[index]);
    }
  }
}

void SdlRenderer::DrawChanges(const DrawList& list, std::size_t hidden) {
  const std::size_t shared = SharedCommands(list);
  // Redrawing parts needs the last frame's pixels still on the target, as all the rest of the
  // screen is left alone.
  if (shows_last_ && software_ && DrawChangedRegion(list, shared, hidden)) {
    return;
  }
  const std::size_t first = StartFromSnapshot(shared, hidden);
  std::size_t drawn = first;
  // Advancing the drawn count lets several snapshots be taken on the way with each command drawn
  // once. A failed take is ignored: it costs later frames a starting point, not this frame its
  // pixels.
  const auto draw_and_take = [&](std::size_t until, SdlFrameSnapshot& snapshot) {
    DrawRange(list, drawn, until);
    drawn = until;
    snapshot.Take(until);
  };
  if (software_) {
    // The board comes first; a new list's board, or one that stayed, is likely to stay a while.
    const auto board_end =
        std::find_if(list.commands.begin(), list.commands.end(),
                     [](const DrawCommand& command) { return !std::holds_alternative<ShapeDraw>(command); });
    // The board is the run of shape commands at the front of the list. With 30 of them, 40
    // commands shared, 50 in all and no snapshot yet, commands 0 to 29 are drawn and kept, then 30
    // to 39 and kept, then the last 10.
    const auto board = static_cast<std::size_t>(board_end - list.commands.begin());
    // The pixels after the board can be taken only if drawing started before its end; a snapshot
    // already at that depth is not taken again.
    if (board > first && board != board_snapshot_.Commands() && (shared == 0 || shared >= board)) {
      draw_and_take(board, board_snapshot_);
    } else if (first == 0 && shared > 0 && shared < board) {
      // Shapes of the board move: those before the first that moved are likely to stay the longest.
      draw_and_take(shared, board_snapshot_);
    }
    // Skipped when the start or the board's snapshot already reaches the shared commands.
    if (shared > drawn) {
      // The shallower snapshot stays for a later list that shares less, as a clock ticking under a dialog.
      if (shared_snapshot_.Commands() > 0) {
        older_snapshot_.Swap(shared_snapshot_);
      }
      draw_and_take(shared, shared_snapshot_);
    }
  }
  DrawRange(list, drawn, list.commands.size());
}

void SdlRenderer::Count(std::int64_t pixels) {
  ++frame_.calls;
  frame_.pixels += pixels;
}

std::int64_t SdlRenderer::CoveredPixels(const SDL_Rect& rect) const {
  SDL_Rect bounds{0, 0, last_size_.width, static_cast<int>(output_height_)};
  if (clip_) {
    // SDL leaves an empty rectangle when the clip misses the output, so the count below comes out
    // as zero.
    SDL_IntersectRect(&bounds, &*clip_, &bounds);
  }
  SDL_Rect covered{};
  return SDL_IntersectRect(&rect, &bounds, &covered) == SDL_TRUE
             ? static_cast<std::int64_t>(covered.w) * covered.h
             : 0;
}

void SdlRenderer::Render(const DrawList& list) {
  frame_ = {};
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  output_height_ = size.height;
  // Kept pixels, the last list's hidden count and what is on the screen all belong to the old
  // size, so everything is forgotten and the next draw starts afresh.
  if (size.width != last_size_.width || size.height != last_size_.height) {
    last_size_ = size;
    last_.commands.clear();
    last_hidden_ = 0;
    shows_last_ = false;
    ForgetSnapshotsPast(0);
  }
  if (shows_last_ && list == last_) {
    frame_.skipped = true;
  } else {
    const std::size_t hidden = HiddenCommands(list);
    DrawChanges(list, hidden);
    // Replaced only after drawing, because DrawChanges compares the new list with the old one.
    last_ = list;
    last_hidden_ = hidden;
  }
  // Where presenting does not keep the pixels, even an equal list is drawn again next time.
  shows_last_ = target_.KeepsPresentedFrame();
  // Saved before presenting, while the frame's pixels can still be read, and also when the frame
  // was skipped.
  for (const std::filesystem::path& file : captures_) {
    failed_captures_ += target_.SavePng(file) ? 0 : 1;
  }
  captures_.clear();
  SDL_RenderPresent(&target_.Renderer());
  draws_.Add(frame_);
}

// Draws everything but text into the target and returns the pixels packed row after row; none when
// they cannot be read.
std::optional<BackdropPixels> SdlRenderer::DrawBackdrop(const DrawList& list) {
  output_height_ = target_.OutputSize().height;
  // The target will hold the backdrop instead of the last list, so the next Render must not skip
  // or redraw only parts.
  shows_last_ = false;
  Clear();
  for (const DrawCommand& command : list.commands) {
    if (!std::holds_alternative<TextDraw>(command)) {
      std::visit([this](const auto& draw) { Draw(draw); }, command);
    }
  }
  const SdlSurface pixels = target_.ReadPixels();
  if (!pixels || SDL_LockSurface(pixels.get()) != 0) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(pixels->w) * pixels->h);
  for (int row = 0; row < pixels->h; ++row) {
    // Rows are found by the surface's pitch, which may be longer than the row, and packed without
    // gaps.
    const auto* line = reinterpret_cast<const std::uint32_t*>(
        static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(row) * pixels->pitch);
    std::copy(line, line + pixels->w, argb.begin() + static_cast<std::ptrdiff_t>(row) * pixels->w);
  }
  SDL_UnlockSurface(pixels.get());
  return BackdropPixels(pixels->w, pixels->h, std::move(argb));
}

void SdlRenderer::CaptureNextFrame(std::filesystem::path file) {
  captures_.push_back(std::move(file));
}

std::int64_t SdlRenderer::TexturesCreated() const {
  return sprites_.TexturesCreated() + glyphs_.TexturesCreated();
}

void SdlRenderer::DrawOutlineMark(const ShapeDraw& shape) {
  const ShapeOutlineMark& mark = *shape.outline_mark;
  // A band from under the shape's edge outwards; the shape itself covers what lies inside.
  const std::vector<Vector2> outer = Offset(shape.outline, mark.pixel_width);
  // Starting slightly inside the shape's edge leaves no seam between shape and mark. Offset
  // returns one point per outline point, which AddBand needs to pair them.
  AddBand(Offset(shape.outline, -kEdgeFeather), mark.color, outer, mark.color);
  // Sent apart from the feather, whose clear vertices would make an opaque band blend as well.
  Flush(nullptr);
  AddFeather(outer, mark.color, kEdgeFeather);
}

void SdlRenderer::Draw(const ShapeDraw& shape) {
  const std::vector<Vector2>& outline = shape.outline;
  if (outline.size() < 3 || shape.color.a <= 0) {
    return;
  }
  // The mark goes first, so the shape then covers the part of it that lies inside.
  if (shape.outline_mark && shape.outline_mark->color.a > 0 && shape.outline_mark->pixel_width > 0) {
    DrawOutlineMark(shape);
  }
  // An upright four-cornered shape becomes one fill on whole pixels, with no feather. Rings are
  // left out because a fill would cover their hole.
  if (software_ && shape.kind != ShapeKind::Ring && outline.size() == 4) {
    if (const std::optional<SDL_FRect> bounds =
            UprightBounds({ScreenPoint(outline[0]), ScreenPoint(outline[1]), ScreenPoint(outline[2]),
                           ScreenPoint(outline[3])})) {
      Blit(nullptr, *bounds, 1, ToSdl(shape.color));
      return;
    }
  }
  // The band joins point i of the outline to point i of the hole, so both need the same number of
  // points.
  if (shape.kind == ShapeKind::Ring && shape.hole.size() == outline.size()) {
    AddBand(outline, shape.color, shape.hole, shape.color);
    Flush(nullptr);
    AddFeather(outline, shape.color, kEdgeFeather);
    // The negative distance makes the hole's edge fade inwards, away from the ring.
    AddFeather(shape.hole, shape.color, -kEdgeFeather);
    return;
  }
  const int first = static_cast<int>(vertices_.size());
  const SDL_Color color = ToSdl(shape.color);
  for (const Vector2 point : outline) {
    AddVertex(point, color);
  }
  // A fan from the first point, which suits a convex outline: five points give (0,1,2), (0,2,3)
  // and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
    indices_.insert(indices_.end(), {first, first + i, first + i + 1});
  }
  Flush(nullptr);
  AddFeather(outline, shape.color, kEdgeFeather);
}

// Joins two closed outlines by two triangles per edge. Both must have the same number of points,
// as the indices of the second are the first's plus that count.
void SdlRenderer::AddBand(const std::vector<Vector2>& from, Color from_color, const std::vector<Vector2>& to,
                          Color to_color) {
  const int first = static_cast<int>(vertices_.size());
  const int count = static_cast<int>(from.size());
  const SDL_Color from_sdl = ToSdl(from_color);
  const SDL_Color to_sdl = ToSdl(to_color);
  for (const Vector2 point : from) {
    AddVertex(point, from_sdl);
  }
  for (const Vector2 point : to) {
    AddVertex(point, to_sdl);
  }
  for (int i = 0; i < count; ++i) {
    // Wraps round to close the band: with 4 points, the last edge makes triangles (3,0,4) and
    // (3,4,7).
    const int next = (i + 1) % count;
    indices_.insert(indices_.end(), {first + i, first + next, first + count + next, first + i,
                                     first + count + next, first + count + i});
  }
}

void SdlRenderer::AddFeather(const std::vector<Vector2>& edge, Color color, double distance) {
  // Coverage falls from full at the edge to none a pixel beyond it, interpolated across the band: an
  // anti-aliased edge that leaves the shape's own pixels, and those it shares with a neighbour, untouched.
  AddBand(edge, color, Offset(edge, distance), Transparent(color));
  Flush(nullptr);
}

// Sets the clip for the draws that follow, both in SDL and in clip_, which CoveredPixels and
// FillInMemory read. In an output 600 high, a clip from y 100 with height 50 starts at row 450.
void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    clip_ = dirty_;
    SDL_RenderSetClipRect(&target_.Renderer(), dirty_ ? &*dirty_ : nullptr);
    return;
  }
  // Clips are given from the bottom left, SDL counts rows from the top.
  SDL_Rect rect{static_cast<int>(std::floor(clip->x)),
                static_cast<int>(std::floor(output_height_ - clip->y - clip->height)),
                static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
  // A clip that misses the rectangle being redrawn becomes an empty one, under which CoveredPixels
  // counts nothing.
  if (dirty_ && SDL_IntersectRect(&rect, &*dirty_, &rect) != SDL_TRUE) {
    rect = {dirty_->x, dirty_->y, 0, 0};
  }
  clip_ = rect;
  SDL_RenderSetClipRect(&target_.Renderer(), &rect);
}

void SdlRenderer::Draw(const ImageDraw& image) {
  if (image.color.a <= 0 || image.fill_amount <= 0) {
    return;
  }
  SetClip(image.clip);
  SDL_Texture* texture = image.sprite.empty() ? nullptr : sprites_.Find(image.sprite, image.picture.get());
  const double fill = std::min(image.fill_amount, 1.0);
  // Only a full image is cut in nine; a partly filled one is drawn as a single piece cut at its
  // fill.
  if (const int border = texture != nullptr && fill >= 1 ? sprites_.Border(image.sprite) : 0; border > 0) {
    DrawSliced(image, texture, border);
    SetClip(std::nullopt);
    return;
  }
  const auto& [bottom_left, top_left, top_right, bottom_right] = image.corners;
  // The right corners move towards the left ones: a fill of 0.25 keeps the left quarter. The same
  // share cuts the texture below, so the picture is cut off rather than squeezed.
  const std::array<Vector2, 4> filled{bottom_left, top_left, top_left + (top_right - top_left) * fill,
                                      bottom_left + (bottom_right - bottom_left) * fill};
  const std::optional<SDL_Color> uniform =
      texture != nullptr ? sprites_.UniformColor(image.sprite) : std::nullopt;
  if (const std::optional<SDL_FRect> bounds = UprightBlitBounds(filled); bounds && uniform) {
    // A copy of a sprite of one colour is a fill of the pixels the copy covers, and far cheaper scaled.
    Fill(TexturedPixels(*bounds), Modulated(*uniform, ToSdl(image.color)));
  } else if (bounds) {
    Blit(texture, *bounds, fill, ToSdl(image.color));
  } else {
    AddQuad(filled, {image.color, image.color, image.color, image.color}, {static_cast<float>(fill), 1});
    Flush(texture);
  }
  SetClip(std::nullopt);
}

void SdlRenderer::Draw(const MeshDraw& mesh) {
  if (mesh.color.a <= 0 || mesh.triangles.size() < 3) {
    return;
  }
  SetClip(mesh.clip);
  // Points left over after the last full triangle are dropped: 8 points draw 6.
  const std::size_t count = mesh.triangles.size() - mesh.triangles.size() % 3;
  const SDL_Color color = ToSdl(mesh.color);
  for (std::size_t first = 0; first < count; first += 3) {
    if (software_ && first + 6 <= count) {
      std::array<SDL_FPoint, 6> pair{};
      for (std::size_t i = 0; i < pair.size(); ++i) {
        pair[i] = ScreenPoint(mesh.triangles[first + i]);
      }
      // Two triangles that make an upright rectangle are filled as one, far faster.
      if (const std::optional<SDL_FRect> rectangle = TiledRectangle(pair)) {
        // Triangles gathered so far come first in the list, so they are sent before the rectangle
        // is drawn over them.
        Flush(nullptr);
        Blit(nullptr, *rectangle, 1, color);
        // Together with the loop's own step this passes both triangles' six points.
        first += 3;
        continue;
      }
    }
    for (std::size_t i = first; i < first + 3; ++i) {
      indices_.push_back(static_cast<int>(vertices_.size()));
      AddVertex(mesh.triangles[i], color);
    }
  }
  Flush(nullptr);
  SetClip(std::nullopt);
}

void SdlRenderer::DrawSliced(const ImageDraw& image, SDL_Texture* texture, int border) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const std::optional<std::array<SdlNineSlice::Cell, 9>> cells =
      SdlNineSlice::Lay(image.corners, width, height, border, image.canvas_scale);
  if (!cells) {
    return;
  }
  // The colours are known for the cells at scale 1, so the same cells are laid out here for
  // CellColor to compare with.
  const std::array<std::optional<SDL_Color>, 9>* cell_colors = sprites_.SliceColors(image.sprite);
  const std::array<SDL_Rect, 9> sources = SdlNineSlice::Sources(width, height, border);
  const SDL_Color color = ToSdl(image.color);
  for (std::size_t index = 0; index < cells->size(); ++index) {
    const SdlNineSlice::Cell& cell = (*cells)[index];
    const std::optional<SDL_Color> uniform = CellColor(cell_colors, sources, index, cell.source);
    if (const std::optional<SDL_FRect> bounds = UprightBlitBounds(cell.corners); bounds && uniform) {
      Fill(TexturedPixels(*bounds), Modulated(*uniform, color));
    } else if (bounds) {
      BlitPart(texture, cell.source, *bounds, color);
    } else {
      // Cells that cannot be copied upright gather here and go out together in the Flush after the
      // loop.
      AddQuad(cell.corners, {image.color, image.color, image.color, image.color}, cell.texture_max,
              cell.texture_min);
    }
  }
  Flush(texture);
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
  // The rounded box height picks the texture; a height that rounds to zero or passes the cache's
  // limit finds none and draws nothing.
  const SdlGlyphCache::Glyph* found = glyphs_.Find(glyph.code, static_cast<int>(std::lround(box_height)));
  if (found == nullptr) {
    return;
  }
  // The glyph is scaled to the box's height, centred, and squeezed only when wider than the box. A
  // 20 by 40 texture in a box 30 wide and 40 high stays 20 wide, with 5 on each side.
  const double width = std::min(found->width * box_height / found->height, box_width);
  const double share = width / box_width;
  const Vector2 left = bottom_left + across * ((1 - share) / 2);
  const Vector2 right = left + across * share;
  const std::array<Vector2, 4> corners{left, left + up, right + up, right};
  const std::optional<SDL_FRect> bounds = UprightBlitBounds(corners);
  const auto& colors = glyph.colors;
  // A copy has a single tint, so a glyph whose corners differ in colour is drawn as triangles,
  // which blend the colours between them.
  if (bounds && std::all_of(colors.begin(), colors.end(), [&](Color color) { return color == colors[0]; })) {
    Blit(found->texture, *bounds, 1, ToSdl(colors[0]));
    return;
  }
  AddQuad(corners, colors, {1, 1});
  Flush(found->texture);
}

SDL_FPoint SdlRenderer::ScreenPoint(Vector2 point) const {
  // SDL counts rows from the top: in an output 600 high, y 100 becomes 500.
  return {static_cast<float>(point.x), static_cast<float>(output_height_ - point.y)};
}

std::optional<SDL_FRect> SdlRenderer::UprightBlitBounds(const std::array<Vector2, 4>& corners) const {
  const std::array<SDL_FPoint, 4> screen{ScreenPoint(corners[0]), ScreenPoint(corners[1]),
                                         ScreenPoint(corners[2]), ScreenPoint(corners[3])};
  // A copy is not turned: the top left corner must be the texture's.
  const bool unturned = screen[1].x < screen[2].x && screen[1].y < screen[0].y;
  return software_ && unturned ? UprightBounds(screen) : std::nullopt;
}

void SdlRenderer::Blit(SDL_Texture* texture, const SDL_FRect& bounds, double texture_share, SDL_Color color) {
  if (texture == nullptr) {
    Fill(FilledPixels(bounds), color);
    return;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The share takes columns from the left: 0.25 of a texture 200 wide copies its first 50.
  BlitPart(texture, {0, 0, static_cast<int>(std::lround(width * texture_share)), height}, bounds, color);
}

void SdlRenderer::Fill(const SDL_Rect& pixels, SDL_Color color) {
  SDL_Renderer& renderer = target_.Renderer();
  SDL_SetRenderDrawBlendMode(&renderer, BlendFor(color));
  SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(&renderer, &pixels);
  // Counts only the part inside the clip and the output, as SDL cuts the fill there too.
  Count(CoveredPixels(pixels));
}

void SdlRenderer::BlitPart(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& bounds,
                           SDL_Color color) {
  SDL_Renderer& renderer = target_.Renderer();
  // The copy takes the modulation when queued; geometry takes its vertices' colours.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const SDL_Rect covered = TexturedPixels(bounds);
  SDL_RenderCopy(&renderer, texture, &source, &covered);
  Count(CoveredPixels(covered));
  // The texture is kept and used again, so the tint must not carry over into its next draw.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::AddVertex(Vector2 screen_point, SDL_Color color, SDL_FPoint texture_point) {
  vertices_.push_back({ScreenPoint(screen_point), color, texture_point});
}

void SdlRenderer::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors,
                          SDL_FPoint texture_max, SDL_FPoint texture_min) {
  // Corners bottom left, top left, top right, bottom right; the texture's rows run top down.
  const int first = static_cast<int>(vertices_.size());
  AddVertex(corners[0], ToSdl(colors[0]), {texture_min.x, texture_max.y});
  AddVertex(corners[1], ToSdl(colors[1]), {texture_min.x, texture_min.y});
  AddVertex(corners[2], ToSdl(colors[2]), {texture_max.x, texture_min.y});
  AddVertex(corners[3], ToSdl(colors[3]), {texture_max.x, texture_max.y});
  // The two triangles share the diagonal from bottom left to top right. Indices start at the
  // current vertex count, so several quads fit in one batch.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Fills the gathered triangles directly in the target's surface. False sends Flush on to SDL's own
// geometry call.
bool SdlRenderer::FillInMemory(bool blend) {
  SDL_Surface* surface = target_.PixelsInMemory();
  if (surface == nullptr || !SdlSurfaceTriangles::Fits(*surface)) {
    return false;
  }
  // What SDL has queued lies under these triangles.
  SDL_RenderFlush(&target_.Renderer());
  // SDL's clip does not reach pixels written directly, so the current one is handed over, or the
  // whole surface when none is set.
  return SdlSurfaceTriangles(*surface, clip_.value_or(SDL_Rect{0, 0, surface->w, surface->h}))
      .Fill(vertices_, indices_, blend);
}

void SdlRenderer::Flush(SDL_Texture* texture) {
  bool opaque = false;
  if (texture == nullptr) {
    // One vertex that is not opaque makes the whole batch blend, which is why callers send opaque
    // parts separately.
    opaque = std::all_of(vertices_.begin(), vertices_.end(),
                         [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
    SDL_SetRenderDrawBlendMode(&target_.Renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  if (!indices_.empty()) {
    Count(TrianglePixels(vertices_, indices_));
  }
  // The order of these tests matters, as they do the drawing: memory is tried first for untextured
  // triangles, and SDL's call runs only if that did not fill them. The logged flag comes last, so
  // later batches are still drawn after a failure.
  if (!indices_.empty() && !(texture == nullptr && FillInMemory(!opaque)) &&
      SDL_RenderGeometry(&target_.Renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0 &&
      !geometry_failure_logged_) {
    geometry_failure_logged_ = true;
    Log::Error("SDL: geometry not drawn (", SDL_GetError(), "); later failures are not logged");
  }
  // Emptied even after a failure, so the next batch does not draw these triangles again.
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
