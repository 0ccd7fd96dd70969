/*
 * Draws short command lists into a screen in memory and reads single pixels back, choosing points
 * where a wrong shape, clip, blend, tint or slice would show. Points count from the bottom left.
 * The label tests start one stage earlier, with labels in a UI scene that the draw list builder
 * turns into commands. The fixture shares one resource folder, screen and scene within a test;
 * tests that need sprite borders or no font build a second screen, since those are given when a
 * renderer is made.
 */
#include "OffscreenScreen.h"
#include "platform/ScopedTempFolder.h"
#include "platform/UiTestScene.h"
#include "platform/core/Log.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/sdl/SdlFontFile.h"
#include "platform/sdl/SdlGlyphAdvances.h"
#include "platform/ui/Label.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

using testing::CirclePoints;
using testing::OffscreenScreen;
using testing::Rgb;
using testing::ToRgb;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

ShapeDraw Shape(ShapeKind kind, Color color, std::vector<Vector2> outline, std::vector<Vector2> hole = {}) {
  // An empty hole leaves the shape filled; the ring tests pass one.
  return ShapeDraw{kind, color, std::move(outline), std::move(hole), 10, 0, {}, std::nullopt};
}

// The fill is the share of the width that is drawn, from the left: 1 draws all of it.
ImageDraw Rectangle(Rect rect, Color color, std::string sprite = {}, double fill = 1) {
  return ImageDraw{
      {rect.Min(), Vector2{rect.x, rect.y + rect.height}, rect.Max(), Vector2{rect.x + rect.width, rect.y}},
      color,
      std::move(sprite),
      {},
      fill,
      std::nullopt,
      nullptr};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() : screen(720, 1280, resources.Path(), SdlFontFile::Find({})) {
    // An 8 x 8 white sprite, to be tinted.
    std::filesystem::create_directories(resources / "Sprites");
    SdlSurface white(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    // White times a tint is the tint itself, so a test can expect the exact colour it passed in.
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
    IMG_SavePNG(white.get(), (resources / "Sprites" / "White.png").c_str());
  }

  // A label whose rectangle covers the screen rectangle, in the scene's layer.
  Label& AddLabel(Rect rect, std::string text, Color color, double font_size) {
    GameObject& object = scene.engine.CreateObject("Label", layer);
    Label* label = object.AddComponent<Label>();
    RectTransform* transform = label->GetRectTransform();
    // With both anchors and the pivot at the bottom left, the size delta is the label's full size
    // and the anchored position its bottom left corner, so the rectangle can be used as it is.
    transform->SetAnchorMin({0, 0});
    transform->SetAnchorMax({0, 0});
    transform->SetPivot({0, 0});
    transform->SetSizeDelta(rect.Size());
    transform->SetAnchoredPosition(rect.Min());
    label->SetColor(color);
    label->SetFontSize(font_size);
    label->SetText(std::move(text));
    return *label;
  }

  // Pixels of the rectangle close to the colour.
  static int CountNear(const testing::FramePixels& frame, Rect rect, Color color) {
    const Rgb wanted = ToRgb(color);
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < rect.y + rect.height; ++y) {
      for (int x = static_cast<int>(rect.x); x < rect.x + rect.width; ++x) {
        const Rgb pixel = frame.At(x, y);
        // The differences of the three channels are added up and must stay below 40, which takes
        // slight smoothing but not half-covered glyph edges. For yellow, 240, 240, 10 is off by 15
        // + 15 + 10 and just fails.
        if (std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b) < 40) {
          ++count;
        }
      }
    }
    return count;
  }

  // The order counts: the folder and SDL must exist before the screen, and the scene before the
  // layer made in it.
  testing::ScopedTempFolder resources;
  testing::HeadlessSdl sdl;
  OffscreenScreen screen;
  testing::UiTestScene scene;
  GameObject* layer = &scene.AddLayer("Layer", 100);
  const Rgb background = ToRgb(SdlRenderer::kBackground);
};

TEST_F(SdlRendererTest, ShapesFillTheirOutlineAndARingLeavesItsHole) {
  DrawList list;
  list.commands.emplace_back(Shape(ShapeKind::Disc, kRed, CirclePoints({200, 200}, 50)));
  list.commands.emplace_back(
      Shape(ShapeKind::Ring, kBlue, CirclePoints({500, 200}, 60), CirclePoints({500, 200}, 30)));
  list.commands.emplace_back(
      Shape(ShapeKind::Box, kYellow, {{100, 600}, {300, 600}, {300, 700}, {100, 700}}));
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  EXPECT_EQ(frame.At(200, 200), ToRgb(kRed));
  // 62 pixels above the centre of a disc with radius 50, well clear of its smoothed edge.
  EXPECT_EQ(frame.At(200, 262), background);
  EXPECT_EQ(frame.At(500, 200), background);
  // 45 from the centre, halfway between the ring's inner radius 30 and its outer 60; the next
  // point checks the same distance downwards.
  EXPECT_EQ(frame.At(545, 200), ToRgb(kBlue));
  EXPECT_EQ(frame.At(500, 155), ToRgb(kBlue));
  EXPECT_EQ(frame.At(500, 270), background);
  // Bottom-left origin: the box is low on the screen's rows counted from the top.
  EXPECT_EQ(frame.At(200, 650), ToRgb(kYellow));
  EXPECT_EQ(frame.At(200, 750), background);
}

// Between the two colours on every channel, and equal to neither.
bool IsBlendOf(Rgb pixel, Rgb a, Rgb b) {
  const auto between = [](int value, int one, int other) {
    // The limits are included because a channel may be the same in both colours; the test that the
    // pixel equals neither colour is what demands a real mix.
    return value >= std::min(one, other) && value <= std::max(one, other);
  };
  return pixel != a && pixel != b && between(pixel.r, a.r, b.r) && between(pixel.g, a.g, b.g) &&
         between(pixel.b, a.b, b.b);
}

TEST_F(SdlRendererTest, AMeshFillsItsTrianglesAndLeavesTheirCutOut) {
  // A frame from 200 to 600 on both axes round a clear square from 300 to 500, as four bands.
  std::vector<Vector2> triangles;
  const auto band = [&triangles](double left, double bottom, double right, double top) {
    const Vector2 corners[] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    // Two triangles over the corners 0, 1, 2 and 2, 3, 0, which share the diagonal from top left
    // to bottom right.
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
      triangles.push_back(corners[corner]);
    }
  };
  band(200, 500, 600, 600);
  band(200, 200, 600, 300);
  // The side bands only reach from 300 to 500, between the full-width ones, so no two bands
  // overlap.
  band(200, 300, 300, 500);
  band(500, 300, 600, 500);
  DrawList list;
  list.commands.emplace_back(MeshDraw{triangles, kRed, std::nullopt});
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  EXPECT_EQ(frame.At(400, 400), background) << "the cut-out";
  for (const Vector2 inside : {Vector2{400, 550}, Vector2{400, 250}, Vector2{250, 400}, Vector2{550, 400}}) {
    EXPECT_EQ(frame.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), ToRgb(kRed))
        << inside.x << ", " << inside.y;
  }
  EXPECT_EQ(frame.At(100, 100), background);
}

TEST_F(SdlRendererTest, TrianglePairsThatDoNotTileARectangleLeaveTheRestOfItsBoundsClear) {
  struct Case {
    const char* what;
    std::vector<Vector2> triangles;
    Vector2 inside;
    Vector2 outside;
  };
  // Both cases have six points with a square as their bounds, like the two triangles of a
  // rectangle. Filling the bounds would colour the outside point: 150, 250 lies above the doubled
  // triangle's slanted side, and 510, 110 in a corner the diamond does not reach.
  const std::vector<Case> cases{
      {"one half twice",
       {{100, 100}, {300, 100}, {300, 300}, {100, 100}, {300, 100}, {300, 300}},
       {250, 150},
       {150, 250}},
      {"a diamond",
       {{500, 200}, {600, 100}, {700, 200}, {700, 200}, {600, 300}, {500, 200}},
       {600, 200},
       {510, 110}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    DrawList list;
    list.commands.emplace_back(MeshDraw{test.triangles, kRed, std::nullopt});
    screen.renderer.Render(list);
    const testing::FramePixels frame = screen.ReadFrame();
    const auto at = [&](Vector2 point) {
      return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(at(test.inside), ToRgb(kRed));
    EXPECT_EQ(at(test.outside), background);
  }
}

TEST_F(SdlRendererTest, ShapeEdgesAreAntiAliasedWithPartlyCoveredPixels) {
  struct Case {
    const char* what;
    ShapeDraw shape;
    Vector2 inside;
    Vector2 outside;
  };
  // Each case gives a point well inside the colour and one well outside it, with one edge in
  // between. For the ring's hole, the outside point is the ring's own centre.
  const std::vector<Case> cases{
      {"disc", Shape(ShapeKind::Disc, kRed, CirclePoints({200, 200}, 50)), {200, 200}, {260, 200}},
      {"ring's outer edge",
       Shape(ShapeKind::Ring, kRed, CirclePoints({500, 500}, 60), CirclePoints({500, 500}, 30)),
       {545, 500},
       {570, 500}},
      {"ring's hole",
       Shape(ShapeKind::Ring, kRed, CirclePoints({500, 500}, 60), CirclePoints({500, 500}, 30)),
       {545, 500},
       {500, 500}},
      {"turned square",
       Shape(ShapeKind::Quad, kRed, {{200, 800}, {300, 900}, {200, 1000}, {100, 900}}),
       {200, 900},
       {200, 1010}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    DrawList list;
    list.commands.emplace_back(test.shape);
    screen.renderer.Render(list);
    const testing::FramePixels frame = screen.ReadFrame();

    EXPECT_EQ(frame.At(static_cast<int>(test.inside.x), static_cast<int>(test.inside.y)), ToRgb(kRed));
    EXPECT_EQ(frame.At(static_cast<int>(test.outside.x), static_cast<int>(test.outside.y)), background);
    // Walking from inside to outside crosses at least one pixel of the edge that is partly red.
    int blended = 0;
    // The longest walk, 110 pixels for the turned square, goes in steps of 0.55, so no pixel on
    // the way is jumped over.
    for (int step = 0; step <= 200; ++step) {
      const Vector2 point = test.inside + (test.outside - test.inside) * (step / 200.0);
      blended +=
          IsBlendOf(frame.At(static_cast<int>(point.x), static_cast<int>(point.y)), ToRgb(kRed), background)
              ? 1
              : 0;
    }
    EXPECT_GT(blended, 0);
  }
}

TEST_F(SdlRendererTest, AnOutlinedShapeHasABandOfItsOutlineColourAroundItAndNoneInside) {
  // Width 4 is looked at on row 302, inside the band, and on 307, beyond it; width 1 on rows 300
  // and 304. Width 0 must draw no band, so row 300 is already background.
  for (const double width : {0.0, 1.0, 4.0}) {
    SCOPED_TRACE("width " + std::to_string(width));
    DrawList list;
    ShapeDraw square = Shape(ShapeKind::Box, kRed, {{100, 100}, {100, 300}, {300, 300}, {300, 100}});
    square.outline_mark = ShapeOutlineMark{kYellow, width};
    list.commands.emplace_back(std::move(square));
    screen.renderer.Render(list);
    const testing::FramePixels frame = screen.ReadFrame();

    EXPECT_EQ(frame.At(200, 200), ToRgb(kRed));
    // The last row of the square, still red: the outline takes nothing away from the shape.
    EXPECT_EQ(frame.At(200, 299), ToRgb(kRed));
    // The band runs outward from the edge, as wide as the mark says.
    EXPECT_EQ(frame.At(200, 300 + static_cast<int>(width / 2)), width >= 1 ? ToRgb(kYellow) : background);
    // Three pixels beyond the band leave room for a smoothed edge.
    EXPECT_EQ(frame.At(200, 300 + static_cast<int>(width) + 3), background);
  }
}

TEST_F(SdlRendererTest, AMaskedCommandIsClippedAndTheClipEndsWithIt) {
  DrawList list;
  ImageDraw masked = Rectangle({100, 100, 200, 200}, kRed);
  // Keeps only the left half of the rectangle: 150 across is drawn, while 250 is in the rectangle
  // but cut off.
  masked.clip = Rect{100, 100, 100, 200};
  list.commands.emplace_back(masked);
  // Lies outside the clip and has none of its own, so it would vanish if the clip stayed on after
  // the masked command.
  list.commands.emplace_back(Rectangle({400, 100, 100, 100}, kBlue));
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  EXPECT_EQ(frame.At(150, 200), ToRgb(kRed));
  EXPECT_EQ(frame.At(250, 200), background);
  EXPECT_EQ(frame.At(450, 150), ToRgb(kBlue));
}

TEST_F(SdlRendererTest, ALaterCommandCoversAnEarlierOne) {
  DrawList list;
  list.commands.emplace_back(Rectangle({100, 100, 200, 200}, kRed));
  list.commands.emplace_back(Shape(ShapeKind::Disc, kBlue, CirclePoints({200, 200}, 40)));
  // At half opacity over pure blue, green and blue both come to 127.5, which is why the checks
  // below allow 2 for rounding.
  list.commands.emplace_back(Rectangle({180, 180, 200, 200}, {0, 1, 0, 0.5}));
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  // Red is checked outside the disc, and blue 30 pixels left of the disc's centre, before the
  // green begins at 180.
  EXPECT_EQ(frame.At(120, 120), ToRgb(kRed));
  EXPECT_EQ(frame.At(170, 200), ToRgb(kBlue));
  // Half-transparent green over the disc blends with it.
  const Rgb blend = frame.At(200, 200);
  EXPECT_NEAR(blend.g, 128, 2);
  EXPECT_NEAR(blend.b, 127, 2);
  // The disc is opaque, so nothing of the red rectangle beneath may come through in the mix.
  EXPECT_EQ(blend.r, 0);
}

TEST_F(SdlRendererTest, AScreenCoveringRectangleHidesWhatLiesUnderItUntilItGoes) {
  // Frames in turn, each a red rectangle (moved at times, with a second one at times), a cover over the whole
  // 720 x 1280 screen (opaque, see-through or none) and a yellow rectangle over the cover at one of two
  // places.
  struct Frame {
    const char* what;
    Rect red;
    bool second_red;
    std::optional<Color> cover;
    bool yellow_moved;
    // The colour at the red rectangle's middle; nothing for a blend of red and the cover.
    std::optional<Color> at_red;
  };
  const Rect first{100, 100, 200, 200};
  const Rect moved{100, 700, 200, 200};
  // One renderer draws these in turn, so each frame also tests what is kept from the last. The red
  // moves while it is covered, and when the cover goes it must show at its new place, though no
  // visible pixel told of the move.
  const std::vector<Frame> frames{
      {"covered", first, false, kBlue, false, kBlue},
      {"moved under the cover", moved, false, kBlue, false, kBlue},
      {"one more under the cover, the yellow moved", moved, true, kBlue, true, kBlue},
      {"cover gone", moved, true, std::nullopt, true, kRed},
      {"covered again", first, false, kBlue, false, kBlue},
      {"see-through cover", first, false, Color{0, 0, 1, 0.5}, false, std::nullopt},
  };
  // Two places for the rectangle above the cover, so that the visible part can change along with
  // the hidden part.
  const std::array<Rect, 2> yellows{Rect{400, 400, 100, 100}, Rect{400, 1000, 100, 100}};
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.what);
    DrawList list;
    list.commands.emplace_back(Rectangle(frame.red, kRed));
    if (frame.second_red) {
      list.commands.emplace_back(Rectangle({500, 100, 100, 100}, kRed));
    }
    if (frame.cover) {
      // Comes after the reds and before the yellow: what is listed earlier is hidden, what is
      // listed later stays in sight.
      list.commands.emplace_back(Rectangle({0, 0, 720, 1280}, *frame.cover));
    }
    list.commands.emplace_back(Rectangle(yellows[frame.yellow_moved ? 1 : 0], kYellow));
    screen.renderer.Render(list);
    const testing::FramePixels pixels = screen.ReadFrame();
    const auto at = [&](Rect rect) {
      const Vector2 middle = rect.Center();
      return pixels.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
    };
    if (frame.at_red) {
      EXPECT_EQ(at(frame.red), ToRgb(*frame.at_red));
    } else {
      // Half-transparent blue over red has no exact value expected here, only a mix of the two.
      EXPECT_TRUE(IsBlendOf(at(frame.red), ToRgb(kRed), ToRgb(kBlue)));
    }
    EXPECT_EQ(at(yellows[frame.yellow_moved ? 1 : 0]), ToRgb(kYellow));
    // The place not in use must not keep the yellow of an earlier frame.
    EXPECT_NE(at(yellows[frame.yellow_moved ? 0 : 1]), ToRgb(kYellow));
  }
}

TEST_F(SdlRendererTest, ImagesAreTintedSpritesOrRectanglesAndFillFromTheLeft) {
  ScopedLogCapture log;
  DrawList list;
  list.commands.emplace_back(Rectangle({0, 0, 100, 100}, kBlue, "Sprites/White"));
  // With no such file, the command is still drawn, as a plain rectangle in its tint.
  list.commands.emplace_back(Rectangle({200, 0, 100, 100}, kRed, "Sprites/Missing"));
  // A quarter of 200 pixels is 50, so the colour ends at 450: the point at 420 is drawn and the
  // one at 480 is not.
  list.commands.emplace_back(Rectangle({400, 0, 200, 100}, kYellow, {}, 0.25));
  screen.renderer.Render(list);
  // The same list goes in twice, yet the missing sprite may be logged only once.
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  EXPECT_EQ(frame.At(50, 50), ToRgb(kBlue));
  EXPECT_EQ(frame.At(250, 50), ToRgb(kRed));
  EXPECT_EQ(frame.At(420, 50), ToRgb(kYellow));
  EXPECT_EQ(frame.At(480, 50), background);
  int missing_lines = 0;
  for (const auto& entry : log.Sink().Entries()) {
    missing_lines += entry.message.find("Sprites/Missing") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(missing_lines, 1);
}

// A sprite of one colour is drawn as a fill: its pixels, tinted, translucent and stretched, are those of a
// copy of a sprite of that colour with one odd pixel, away from that pixel.
TEST_F(SdlRendererTest, ASpriteOfOneColourDrawsAsACopyOfIt) {
  constexpr Uint32 kOchre = 0xFFB36A2D;
  SdlSurface plain(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(plain.get(), nullptr, kOchre);
  IMG_SavePNG(plain.get(), (resources / "Sprites" / "Ochre.png").c_str());
  // Black goes over the top left pixel once the plain sprite is saved, so the second file differs
  // in that pixel alone and no longer has a single colour.
  const SDL_Rect spot{0, 0, 1, 1};
  SDL_FillRect(plain.get(), &spot, 0xFF000000);
  IMG_SavePNG(plain.get(), (resources / "Sprites" / "Spotted.png").c_str());
  DrawList list;
  list.commands.emplace_back(Rectangle({0, 0, 720, 1280}, {0.8, 0.2, 0.1, 1}));
  // The lower pair is translucent, at opacity 0.45, and the upper pair opaque; both lie over an
  // opaque backdrop, so a wrong blend would show.
  for (const double y : {20.6, 620.6}) {
    const Color tint{0.3, 0.7, 0.9, y < 600 ? 0.45 : 1};
    list.commands.emplace_back(Rectangle({10.3, y, 300, 400}, tint, "Sprites/Ochre"));
    // Exactly 390 to the right of the plain one, so both edges cut their pixels at the same
    // fraction and the points can be compared one to one.
    list.commands.emplace_back(Rectangle({400.3, y, 300, 400}, tint, "Sprites/Spotted"));
  }
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();

  // The odd pixel is the top left one.
  for (const int y : {22, 200, 418, 622, 800, 1018}) {
    for (const int x : {10, 12, 160, 309}) {
      // Leaves out the upper left part of both rectangles. The odd pixel is stretched to 37.5 x 50
      // there, so 10, 418 is passed over while 160, 418 is still compared.
      if (x > 100 || y % 600 < 300) {
        EXPECT_EQ(frame.At(x, y), frame.At(x + 390, y)) << x << ", " << y;
      }
    }
  }
}

// A picture handed with the command is drawn even where the resource folder has no such sprite, also when
// the name was drawn without it first.
TEST_F(SdlRendererTest, ASpriteHandedAsAPictureIsDrawnFromItsBytes) {
  SdlSurface red(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(red.get(), nullptr, 0xFFFF0000);
  // Saved under a name that no command uses, so the picture can only come from the bytes handed
  // over.
  const std::filesystem::path file = resources.Path() / "elsewhere.png";
  IMG_SavePNG(red.get(), file.c_str());
  auto picture = std::make_shared<SpritePicture>();
  // Sized to the file first, because the read below writes straight into the buffer.
  picture->encoded.resize(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(picture->encoded.data()),
            static_cast<std::streamsize>(picture->encoded.size()));
  const Color white{1, 1, 1, 1};

  DrawList before;
  // No picture and no file: the name falls back to a white rectangle. That failed look-up must not
  // stick when the same name comes with a picture later.
  before.commands.emplace_back(Rectangle({0, 0, 100, 100}, white, "art/Late"));
  screen.renderer.Render(before);
  EXPECT_EQ(screen.ReadFrame().At(50, 50), ToRgb(white));

  DrawList list;
  ImageDraw late = Rectangle({0, 0, 100, 100}, white, "art/Late");
  late.picture = picture;
  ImageDraw tinted = Rectangle({200, 0, 100, 100}, kBlue, "art/Tinted");
  // Two names share one picture, each drawn with its own tint.
  tinted.picture = picture;
  list.commands.emplace_back(std::move(late));
  list.commands.emplace_back(std::move(tinted));
  screen.renderer.Render(list);
  const testing::FramePixels frame = screen.ReadFrame();
  EXPECT_EQ(frame.At(50, 50), ToRgb(kRed));
  EXPECT_EQ(frame.At(250, 50), ToRgb(Color{0, 0, 0, 1})) << "red tinted blue is black";
}

TEST_F(SdlRendererTest, AStretchedSpriteWithABorderKeepsItsCornersAtTheCanvasScaleAndStretchesItsMiddle) {
  // A 40 x 40 white sprite framed 10 pixels wide in red, drawn in nine slices.
  SdlSurface framed(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(framed.get(), nullptr, 0xFFFF0000);
  const SDL_Rect inside{10, 10, 20, 20};
  SDL_FillRect(framed.get(), &inside, 0xFFFFFFFF);
  IMG_SavePNG(framed.get(), (resources / "Sprites" / "Framed.png").c_str());
  // A 40 x 20 red pill, all corners (blue): its border is half its height.
  SdlSurface pill(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(pill.get(), nullptr, 0xFFFF0000);
  // The four 10 x 10 corners fill the 20 pixel height, leaving red only in the columns from 10 to
  // 30. Any red at a point checked later means the ends did not meet.
  for (const SDL_Rect corner :
       {SDL_Rect{0, 0, 10, 10}, SDL_Rect{30, 0, 10, 10}, SDL_Rect{0, 10, 10, 10}, SDL_Rect{30, 10, 10, 10}}) {
    SDL_FillRect(pill.get(), &corner, 0xFF0000FF);
  }
  IMG_SavePNG(pill.get(), (resources / "Sprites" / "Pill.png").c_str());
  // Border widths in sprite pixels, by sprite name without the extension. Written before the
  // second screen is made, since the renderer reads them when it starts; the fixture's own screen
  // has started already.
  std::ofstream(resources / "SpriteBorders.json") << R"({"Sprites/Framed": 10, "Sprites/Pill": 10})";
  OffscreenScreen sliced(720, 1280, resources.Path(), {});
  const Rgb red = ToRgb(kRed);
  const Rgb white{255, 255, 255};
  // The canvas scale multiplies the border on screen: 10 sprite pixels become 20 at scale 2 and 5
  // at scale 0.5.
  const auto framed_at = [](Rect rect, double canvas_scale) {
    ImageDraw image = Rectangle(rect, {1, 1, 1, 1}, "Sprites/Framed");
    image.canvas_scale = canvas_scale;
    return image;
  };
  struct Case {
    const char* what;
    ImageDraw image;
    Vector2 start;
    Vector2 along;
    double length;
    double frame;
  };
  // 400 x 40 on screen: the frame stays 10 pixels wide at both ends, whichever way the strip is turned.
  ImageDraw turned = framed_at({100, 600, 40, 400}, 1);
  // The corner list starts at the bottom right, so the sprite's bottom edge runs up the screen: a
  // quarter turn that makes the strip 400 long and 40 thick.
  turned.corners = {Vector2{140, 600}, Vector2{100, 600}, Vector2{100, 1000}, Vector2{140, 1000}};
  // Each case names the middle of one short end, the direction along the strip, its length and the
  // expected width of the frame, so one walk serves upright and turned strips alike.
  const std::vector<Case> cases{
      {"upright", framed_at({100, 100, 400, 40}, 1), {100, 120}, {1, 0}, 400, 10},
      {"turned", turned, {120, 600}, {0, 1}, 400, 10},
      // Drawn lower than the sprite, the frame keeps its width rather than shrinking with the shorter side.
      {"small", framed_at({100, 300, 200, 24}, 1), {100, 312}, {1, 0}, 200, 10},
      {"canvas at twice", framed_at({100, 400, 400, 80}, 2), {100, 440}, {1, 0}, 400, 20},
      {"canvas at half", framed_at({100, 500, 400, 40}, 0.5), {100, 520}, {1, 0}, 400, 5},
  };
  // Drawn taller than its corners reach, a pill stretches its middle row rather than leaving a gap; drawn
  // square on a canvas at half scale, its round ends still meet, as a circle's would.
  DrawList pill_list;
  pill_list.commands.emplace_back(Rectangle({600, 100, 40, 60}, {1, 1, 1, 1}, "Sprites/Pill"));
  ImageDraw square_pill = Rectangle({600, 300, 40, 40}, {1, 1, 1, 1}, "Sprites/Pill");
  square_pill.canvas_scale = 0.5;
  pill_list.commands.emplace_back(square_pill);
  sliced.renderer.Render(pill_list);
  const testing::FramePixels pills = sliced.ReadFrame();
  // The middle of a 40 wide pill. Blue here means the left and right ends meet, each covering 20
  // pixels, although the border at this scale is only 10.
  EXPECT_EQ(pills.At(620, 130), ToRgb(kBlue));
  // 15 pixels in from the left and the bottom, far past the 5 that the border would give at half
  // scale; the next point checks the same on the opposite corner.
  EXPECT_EQ(pills.At(615, 315), ToRgb(kBlue));
  EXPECT_EQ(pills.At(625, 325), ToRgb(kBlue));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    DrawList list;
    list.commands.emplace_back(test.image);
    sliced.renderer.Render(list);
    const testing::FramePixels frame = sliced.ReadFrame();
    const auto at = [&](double distance) {
      const Vector2 point = test.start + test.along * distance;
      return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // The points stand 2 pixels to either side of each seam to keep off its smoothing. At canvas
    // scale 2 they are 18 and 22, then 200, 378 and 382.
    EXPECT_EQ(at(test.frame - 2), red);
    EXPECT_EQ(at(test.frame + 2), white);
    EXPECT_EQ(at(test.length / 2), white);
    EXPECT_EQ(at(test.length - test.frame - 2), white);
    EXPECT_EQ(at(test.length - test.frame + 2), red);
  }
}

TEST_F(SdlRendererTest, LabelsDrawTheirGlyphsInTheirColoursInsideTheirRectangle) {
  // The glyph counts below need a real font, so a machine without one stops here with the reason.
  ASSERT_FALSE(SdlFontFile::Find({}).empty()) << "no label font: install fonts-noto-core";
  // The tag colours the first four letters only; those after it take the label's own yellow.
  AddLabel({100, 600, 400, 60}, "<color=#0000FF>HHHH</color>HHHH", kYellow, 50)
      .SetAlignment(TextAlignment::Left);
  screen.renderer.Render(DrawListBuilder::Build(scene.engine, nullptr));
  const testing::FramePixels frame = screen.ReadFrame();

  // Eight glyphs of 25 pixels from the left edge: blue ones, then yellow ones.
  EXPECT_GT(CountNear(frame, {100, 600, 100, 60}, kBlue), 200);
  EXPECT_EQ(CountNear(frame, {100, 600, 100, 60}, kYellow), 0);
  EXPECT_GT(CountNear(frame, {200, 600, 100, 60}, kYellow), 200);
  // Nothing may spill below or above the label; the bounds leave 5 pixels of slack around its 600
  // to 660.
  EXPECT_EQ(CountNear(frame, {0, 0, 720, 595}, kYellow) + CountNear(frame, {0, 665, 720, 615}, kYellow), 0);
}

TEST_F(SdlRendererTest, AChineseCaptionDrawsItsGlyphsNotMissingGlyphBoxes) {
  ASSERT_FALSE(SdlFontFile::Find({}).empty()) << "no label font: install fonts-noto-core";
  const auto advances = std::make_shared<SdlGlyphAdvances>(SdlFontFile::Find({}));
  // Proportional: ideographs (from the fallback font) are about as wide as a line is high, an "i" narrow.
  EXPECT_GT(advances->Advance(0x8BBE), 0.7);
  EXPECT_LT(advances->Advance(U'i'), 0.3);
  // Set before the labels are made, so their text is laid out with the font's real widths.
  scene.engine.GetDevice().SetGlyphAdvances(advances);
  // "设置关卡" beside as many private-use characters, which no font has: those draw the missing-glyph box.
  AddLabel({100, 600, 400, 80}, "\xE8\xAE\xBE\xE7\xBD\xAE\xE5\x85\xB3\xE5\x8D\xA1", kYellow, 60)
      .SetAlignment(TextAlignment::Left);
  // Same size, colour and left edge, 300 pixels lower, so the two captions can be compared pixel
  // by pixel.
  AddLabel({100, 300, 400, 80}, "\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83", kYellow, 60)
      .SetAlignment(TextAlignment::Left);
  screen.renderer.Render(DrawListBuilder::Build(scene.engine, nullptr));
  const testing::FramePixels frame = screen.ReadFrame();

  int inked = 0;
  int differing = 0;
  // Two counts are needed: ink alone would also come from missing-glyph boxes, and in that case
  // the two captions would look alike and hardly differ.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Rgb caption = frame.At(100 + x, 600 + y);
      inked += caption != background ? 1 : 0;
      differing += caption != frame.At(100 + x, 300 + y) ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 1500);
  EXPECT_GT(differing, 1500);
}

TEST_F(SdlRendererTest, ASteadyFrameMakesNoTexture) {
  AddLabel({100, 600, 400, 60}, "Level 12", kYellow, 40);
  DrawList list = DrawListBuilder::Build(scene.engine, nullptr);
  list.commands.emplace_back(Rectangle({0, 0, 100, 100}, kBlue, "Sprites/White"));
  screen.renderer.Render(list);
  const std::int64_t after_first = screen.renderer.TexturesCreated();
  // One texture for the sprite and, with a font, at least one for each of the six different glyphs
  // in "Level 12": L, e, v, l, 1 and 2.
  EXPECT_GE(after_first, 1 + (SdlFontFile::Find({}).empty() ? 0 : 6));

  screen.renderer.Render(list);
  screen.renderer.Render(list);
  // Textures of the first frame must serve the later ones, or a long run would keep making new
  // ones.
  EXPECT_EQ(screen.renderer.TexturesCreated(), after_first);
}

TEST_F(SdlRendererTest, WithoutAFontLabelsAreSkippedAndTheRestIsDrawn) {
  ScopedLogCapture log;
  // An empty font list stands for a machine with no usable font, whatever this one has installed.
  OffscreenScreen fontless(720, 1280, resources.Path(), {});
  AddLabel({100, 600, 400, 60}, "HHHH", kYellow, 50);
  DrawList list = DrawListBuilder::Build(scene.engine, nullptr);
  list.commands.emplace_back(Rectangle({0, 0, 100, 100}, kBlue));
  fontless.renderer.Render(list);
  const testing::FramePixels frame = fontless.ReadFrame();

  EXPECT_TRUE(log.Contains(LogLevel::Error, "no label font found"));
  EXPECT_EQ(frame.At(50, 50), ToRgb(kBlue));
  // A point where the first letter's place would be: the label is left out, not replaced by a
  // filled box.
  EXPECT_EQ(frame.At(110, 630), background);
}

TEST_F(SdlRendererTest, ACaptureWritesTheNextFrameOnly) {
  testing::ScopedTempFolder output;
  DrawList red;
  red.commands.emplace_back(Rectangle({0, 0, 720, 1280}, kRed));
  // Asked for before the frame it is to catch; rendering that frame writes the file.
  screen.renderer.CaptureNextFrame(output / "red.png");
  screen.renderer.Render(red);
  // An empty frame after the red one: a capture that stayed on would overwrite the file with plain
  // background.
  screen.renderer.Render(DrawList{});

  SdlSurface written(IMG_Load((output / "red.png").c_str()));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->w, 720);
  EXPECT_EQ(written->h, 1280);
  // The PNG may load in another pixel layout, so it is converted before a pixel is read as one
  // 32-bit value. The mask drops the opacity and leaves the colour.
  SdlSurface pixel(SDL_ConvertSurfaceFormat(written.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(*static_cast<const Uint32*>(pixel->pixels) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace platform
