/*
 * Checks that a renderer which reuses pixels of earlier frames still shows just what a full
 * drawing would, and that the reuse saves work. The helpers build draw lists that differ in small,
 * known ways, and one long-lived renderer draws them in turn. A new renderer draws the same list
 * whole for the byte comparison, while the recorded frame figures tell whether a frame was skipped
 * and how much it drew. Since a frame's cost depends on the one before it, the order of the lists
 * is part of each test.
 */
#include "OffscreenScreen.h"
#include "platform/ScopedTempFolder.h"
#include "platform/sdl/SdlFontFile.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::CirclePoints;
using testing::OffscreenScreen;

constexpr int kWidth = 200;
constexpr int kHeight = 300;

ImageDraw Panel(Rect rect, Color color, std::string sprite = {}) {
  // Corners run from the bottom left through top left and top right to bottom right, the order the
  // sprite is laid on.
  return ImageDraw{
      {rect.Min(), Vector2{rect.x, rect.y + rect.height}, rect.Max(), Vector2{rect.x + rect.width, rect.y}},
      color,
      std::move(sprite),
      {},
      1,
      std::nullopt,
      nullptr};
}

ShapeDraw Disc(Vector2 centre, Color color) {
  return ShapeDraw{ShapeKind::Quad, color, CirclePoints(centre, 20), {}, 10, 0, {}, std::nullopt};
}

TextDraw Caption(Vector2 at, Color color) {
  TextDraw text{{at, at + Vector2{0, 20}, at + Vector2{60, 20}, at + Vector2{60, 0}},
                color,
                20,
                {},
                {},
                {},
                std::nullopt};
  // Three glyphs, A to C, each 20 wide, fill the 60 wide box edge to edge: the last one starts at
  // 40.
  for (int i = 0; i < 3; ++i) {
    const Vector2 left = at + Vector2{i * 20.0, 0};
    text.glyphs.push_back({static_cast<char32_t>(U'A' + i),
                           {left, left + Vector2{0, 20}, left + Vector2{20, 20}, left + Vector2{20, 0}},
                           {color, color, color, color}});
  }
  return text;
}

// Board shapes, then over them a backdrop (panels, a sprite, a shape, a caption) and a disc at the given
// height.
DrawList Frame(double disc_y, Color backdrop = {0.2, 0.4, 0.3, 0.8}, double board_x = 100) {
  // The positions matter, since tests change commands by index: 0 and 1 are the board's discs, 2
  // the backdrop, 3 the sprite, 4 a disc, 5 the caption and 6 the disc at the given height. A new
  // command in between would shift what they change.
  DrawList list;
  list.commands.emplace_back(Disc({board_x, 150}, {0.1, 0.3, 0.9, 1}));
  list.commands.emplace_back(Disc({board_x + 30, 160}, {0.3, 0.9, 0.1, 1}));
  list.commands.emplace_back(Panel({0, 0, kWidth, kHeight}, backdrop));
  // The 8 x 8 sprite is stretched 10.375 times across and 5.125 times up, so a redraw of a part
  // must sample it at the same fractions as a whole drawing.
  list.commands.emplace_back(Panel({10, 90, 83, 41}, {1, 1, 1, 0.5}, "Sprites/Dots"));
  list.commands.emplace_back(Disc({150, 200}, {0.9, 0.8, 0.1, 1}));
  list.commands.emplace_back(Caption({20, 250}, {1, 1, 1, 1}));
  list.commands.emplace_back(Disc({60, disc_y}, {0.8, 0.1, 0.1, 0.7}));
  return list;
}

// The list with a panel framed by its sprite's nine slices on top, stretched, and a scaled sprite half
// under it.
DrawList Framed(DrawList list, Color tint) {
  // The edges fall between pixels, at 25.5 and 175.5 across, so partly covered edges and slice
  // seams have to match as well.
  list.commands.push_back(Panel({25.5, 60.25, 150, 101.5}, tint, "Sprites/Framed"));
  list.commands.push_back(Panel({150.5, 140.5, 37, 53}, {1, 1, 1, 0.7}, "Sprites/Dots"));
  return list;
}

std::vector<Uint8> Bytes(const SdlRenderTarget& target) {
  const SdlSurface pixels = target.ReadPixels();
  std::vector<Uint8> bytes;
  for (int row = 0; row < pixels->h; ++row) {
    const auto* line = static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch;
    // Copies the 800 bytes of a 200 pixel row and leaves out any padding the pitch adds, whose
    // content would upset the comparison.
    bytes.insert(bytes.end(), line, line + pixels->w * 4);
  }
  return bytes;
}

class SdlRendererReuseTest : public ::testing::Test {
 protected:
  SdlRendererReuseTest() : screen(kWidth, kHeight, resources.Path(), SdlFontFile::Find({})) {}

  // Before the renderer, which reads the borders when it starts.
  static bool WriteSprites(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Sprites");
    SdlSurface dots(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int i = 0; i < 64; ++i) {
      // Every third pixel is opaque and the others half see-through. As 8 is no multiple of 3, the
      // pattern shifts from row to row, so a sprite drawn a little off shows in the bytes.
      // Indexing straight through relies on rows of 32 bytes with no padding.
      static_cast<Uint32*>(dots->pixels)[i] = i % 3 == 0 ? 0xFF2040E0 : 0x80FFFFFF;
    }
    IMG_SavePNG(dots.get(), (folder / "Sprites" / "Dots.png").c_str());
    // Framed in red 4 pixels wide around a plain white middle, drawn in nine slices.
    SdlSurface framed(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(framed.get(), nullptr, 0xFFE02020);
    const SDL_Rect middle{4, 4, 8, 8};
    SDL_FillRect(framed.get(), &middle, 0xFFFFFFFF);
    IMG_SavePNG(framed.get(), (folder / "Sprites" / "Framed.png").c_str());
    std::ofstream(folder / "SpriteBorders.json") << R"({"Sprites/Framed": 4})";
    // The value means nothing by itself; it lets a member's initialiser make the call at the right
    // moment.
    return true;
  }

  // The list drawn whole by a renderer that has drawn nothing before.
  std::vector<Uint8> DrawnFresh(const DrawList& list) {
    // Same folder, fonts and size as the shared screen, so the only difference left is what was
    // drawn before.
    OffscreenScreen fresh(kWidth, kHeight, resources.Path(), SdlFontFile::Find({}));
    fresh.renderer.Render(list);
    return Bytes(fresh.Surface());
  }

  testing::ScopedTempFolder resources;
  testing::HeadlessSdl sdl;
  // Has to stay between the folder and the screen: members are set up in this order, and below the
  // screen the border file would come too late.
  bool sprites_written = WriteSprites(resources.Path());
  OffscreenScreen screen;
};

// Frame(100) with its second board shape a tilted slab over most of the screen, at the given height.
DrawList SecondBoardShapeAt(double y) {
  DrawList list = Frame(100);
  // Takes the place of the second disc. It spans x from 5 to 195 and is see-through, so moving it
  // changes pixels under nearly everything drawn later.
  list.commands[1] = ShapeDraw{ShapeKind::Quad,
                               {0.3, 0.9, 0.1, 0.6},
                               {{5, y}, {30, y + 200}, {195, y + 210}, {170, y + 5}},
                               {},
                               10,
                               0,
                               {},
                               std::nullopt};
  return list;
}

TEST_F(SdlRendererReuseTest, EveryFrameHasThePixelsOfTheSameListDrawnWhole) {
  struct Step {
    const char* what;
    DrawList list;
  };
  // Each list is a change from the one before it: something moved, recoloured, added, removed or
  // put back. Taking out or reordering a step also changes what its neighbours test.
  const std::vector<Step> steps{
      {"first frame", Frame(100)},
      {"same list", Frame(100)},
      {"last command moved", Frame(120)},
      {"moved again", Frame(140)},
      {"backdrop changed", Frame(140, {0.1, 0.1, 0.5, 0.8})},
      {"backdrop and disc back", Frame(100)},
      {"board moved", Frame(100, {0.2, 0.4, 0.3, 0.8}, 110)},
      {"board moved back", Frame(100)},
      {"a later board shape moved", SecondBoardShapeAt(40)},
      {"it moved again", SecondBoardShapeAt(60)},
      {"and again", SecondBoardShapeAt(80)},
      {"the whole board moved", Frame(100, {0.2, 0.4, 0.3, 0.8}, 90)},
      {"the board back, its later shape moved", SecondBoardShapeAt(50)},
      {"last command gone",
       [] {
         DrawList list = Frame(100);
         // The disc leaves nothing in its place, so its old pixels must be replaced by what lay
         // beneath.
         list.commands.pop_back();
         return list;
       }()},
      {"a command put in the middle",
       [] {
         DrawList list = Frame(100);
         // Goes in before the sprite, so the later commands are unchanged but sit one index
         // further on.
         list.commands.insert(list.commands.begin() + 3, Panel({50, 20, 30, 30}, {0.9, 0.9, 0.2, 0.6}));
         return list;
       }()},
      {"and taken out again", Frame(100)},
      {"two changes far apart",
       [] {
         DrawList list = Frame(20);
         list.commands[5] = Caption({20, 250}, {0.2, 1, 0.4, 1});
         return list;
       }()},
      {"a framed panel over the backdrop", Framed(Frame(20), {0.5, 0.6, 0.9, 0.9})},
      {"a caption changed on the framed panel",
       [] {
         DrawList list = Framed(Frame(20), {0.5, 0.6, 0.9, 0.9});
         list.commands.push_back(Caption({35, 120}, {0.1, 0.1, 0.1, 1}));
         return list;
       }()},
      {"the framed panel fading", Framed(Frame(20), {0.5, 0.6, 0.9, 0.5})},
      {"empty list", DrawList{}},
      {"after the empty one", Frame(60)},
  };
  for (const Step& step : steps) {
    screen.renderer.Render(step.list);
    // Compared as a plain truth value so that a failure prints the step's name and not two runs of
    // 240,000 bytes.
    EXPECT_TRUE(Bytes(screen.Surface()) == DrawnFresh(step.list)) << step.what;
  }
}

TEST_F(SdlRendererReuseTest, AnUnchangedListIsSkippedAndAChangedTailDrawsOnlyItself) {
  // Four frames: a first drawing, the same again, then the last disc moved twice.
  for (const double disc_y : {100, 100, 120, 140}) {
    screen.renderer.Render(Frame(disc_y));
  }
  const std::vector<FrameDraw>& frames = screen.renderer.Draws().Frames();
  ASSERT_EQ(frames.size(), 4U);
  EXPECT_FALSE(frames[0].skipped);
  EXPECT_TRUE(frames[1].skipped);
  EXPECT_EQ(frames[1].calls, 0);
  // The second move starts from the snapshot the first one took after the still commands.
  EXPECT_FALSE(frames[3].skipped);
  EXPECT_LT(frames[3].calls, frames[0].calls);
  EXPECT_LT(frames[3].pixels, frames[0].pixels);
}

TEST_F(SdlRendererReuseTest, TwoSmallChangesFarApartRedrawLessThanTheRectangleAroundBoth) {
  DrawList apart = Frame(20);
  apart.commands[5] = Caption({20, 250}, {0.2, 1, 0.4, 1});
  DrawList together = Frame(230);
  together.commands[5] = Caption({20, 250}, {0.2, 1, 0.4, 1});
  for (const DrawList* changed : {&apart, &together}) {
    // Frames 0 and 2 are the starting pictures, with the disc where the changed list has it;
    // frames 1 and 3 are the redraws that are measured.
    screen.renderer.Render(Frame(changed == &apart ? 20 : 230));
    screen.renderer.Render(*changed);
  }
  const std::vector<FrameDraw>& frames = screen.renderer.Draws().Frames();
  ASSERT_EQ(frames.size(), 4U);
  EXPECT_LT(frames[1].pixels, frames[3].pixels);
}

TEST_F(SdlRendererReuseTest, ACommandThatDrawsNothingChangesNothing) {
  // Puts a panel at index 4, over the backdrop and the sprite but under the later disc and the
  // caption.
  const auto with_hidden = [](Color color, double x) {
    DrawList list = Frame(100);
    list.commands.insert(list.commands.begin() + 4, Panel({x, 10, 50, 50}, color));
    return list;
  };
  screen.renderer.Render(with_hidden({1, 1, 1, 0}, 10));
  // Both the colour and the place differ from the frame before, but at zero opacity neither can be
  // seen, so the frame counts as unchanged. At opacity 0.5 the same panel must be drawn.
  screen.renderer.Render(with_hidden({0.5, 0.2, 0.1, 0}, 90));
  screen.renderer.Render(with_hidden({0.5, 0.2, 0.1, 0.5}, 90));
  const std::vector<FrameDraw>& frames = screen.renderer.Draws().Frames();
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_TRUE(frames[1].skipped);
  EXPECT_FALSE(frames[2].skipped);
  EXPECT_TRUE(Bytes(screen.Surface()) == DrawnFresh(with_hidden({0.5, 0.2, 0.1, 0.5}, 90)));
}

TEST_F(SdlRendererReuseTest, AFrameAfterTheTextlessBackdropIsDrawnAgainWithItsTexts) {
  const DrawList list = Frame(100);
  screen.renderer.Render(list);
  // Leaves a picture without texts on the target. If the renderer still took the earlier full
  // frame as current, it would skip the next one and the caption would be missing.
  ASSERT_TRUE(screen.renderer.DrawBackdrop(list));
  screen.renderer.Render(list);
  EXPECT_TRUE(Bytes(screen.Surface()) == DrawnFresh(list));
  EXPECT_FALSE(screen.renderer.Draws().Frames().back().skipped);
}

}  // namespace
}  // namespace platform
