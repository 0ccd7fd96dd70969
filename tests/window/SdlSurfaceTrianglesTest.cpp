/*
 * Draws the same triangles twice on equal backgrounds, once with SDL's software renderer and once
 * with SdlSurfaceTriangles, and compares the results channel by channel. The cases are plain data
 * run by one loop, so a new shape needs only another entry in the list. A second test hands over
 * triangles that the fill has to refuse, and checks that a refusal returns false and leaves the
 * pixels alone.
 */
#include "OffscreenScreen.h"
#include "platform/sdl/SdlSurfaceTriangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// LargestDifference loops up to this without looking at the surfaces' own size, so both surfaces
// must be at least this large.
constexpr int kSide = 64;

// A background whose colour and alpha vary from pixel to pixel, so blending shows in every channel.
SdlSurface Background() {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < kSide; ++y) {
    // Pitch counts bytes and may include padding, so the row is found through a byte pointer.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSide; ++x) {
      const auto level = [&](int scale) {
        return static_cast<Uint32>((x * scale + y * (7 - scale) * 3) % 256);
      };
      // At x 10, y 20 the levels for scales 1, 2, 3 and 5 are 114, 64, 14 and 170, so alpha is 255
      // - 28 = 227. Dividing by 4 keeps alpha between 192 and 255.
      row[x] = (255 - level(1) / 4) << 24 | level(2) << 16 | level(3) << 8 | level(5);
    }
  }
  return surface;
}

SDL_Vertex At(float x, float y, SDL_Color color) {
  return {{x, y}, color, {0, 0}};
}

struct Case {
  std::string what;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  bool blend = false;
  // Empty means the whole surface: SDL gets a null rectangle, the fill one of kSide by kSide.
  std::optional<SDL_Rect> clip;
};

// The largest difference in any channel between the two surfaces, and where it is.
std::string LargestDifference(const SDL_Surface& a, const SDL_Surface& b, int& largest) {
  largest = 0;
  std::string where = "none";
  for (int y = 0; y < kSide; ++y) {
    const auto* row_a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* row_b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < kSide; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        // The channels are unsigned, so they become int first; otherwise 3 - 5 would wrap around.
        const int difference = std::abs(static_cast<int>((row_a[x] >> shift) & 0xFF) -
                                        static_cast<int>((row_b[x] >> shift) & 0xFF));
        // Strictly greater, so the position is that of the first pixel, row by row, with the
        // largest difference.
        if (difference > largest) {
          largest = difference;
          where = std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
  }
  return where;
}

class SdlSurfaceTrianglesTest : public ::testing::Test {
 protected:
  testing::HeadlessSdl sdl;
};

TEST_F(SdlSurfaceTrianglesTest, FillsThePixelsAndColoursSdlsSoftwareRendererFills) {
  const SDL_Color red{220, 30, 40, 255};
  const SDL_Color blue{20, 60, 230, 255};
  const SDL_Color clear_green{10, 200, 90, 0};
  const SDL_Color half_white{255, 255, 255, 128};
  // In the quad, the diagonal from corner 0 to corner 2 belongs to both triangles. A pixel blended
  // twice there would stand out: half white over a level of 64 gives about 160 once and about 208
  // twice, far beyond the tolerance of one.
  const std::vector<Case> cases{
      {"opaque, clockwise", {At(5, 5, red), At(50, 12, red), At(20, 60, red)}, {0, 1, 2}, false, {}},
      {"opaque, anticlockwise", {At(5, 5, red), At(20, 60, red), At(50, 12, red)}, {0, 1, 2}, false, {}},
      {"between colours, blended to transparent",
       {At(3, 40, red), At(60, 2, blue), At(30, 63, clear_green)},
       {0, 1, 2},
       true,
       {}},
      {"half through, a quad in two halves that share an edge",
       {At(8.5F, 8.5F, half_white), At(56.2F, 10.9F, half_white), At(50.7F, 55.1F, half_white),
        At(11.3F, 47.6F, half_white)},
       {0, 1, 2, 0, 2, 3},
       true,
       {}},
      {"off the surface at the top left, between colours",
       {At(-20.4F, -9.8F, red), At(40.6F, -3.1F, blue), At(-5.5F, 70.2F, clear_green)},
       {0, 1, 2},
       true,
       {}},
      {"inside a clip",
       {At(0, 0, blue), At(64, 10, red), At(10, 64, half_white)},
       {0, 1, 2},
       true,
       SDL_Rect{12, 9, 30, 21}},
      {"a sliver", {At(2, 2, red), At(62, 3, red), At(2, 3.9F, red)}, {0, 1, 2}, false, {}},
  };
  for (const Case& test : cases) {
    SdlSurface by_sdl = Background();
    SdlSurface by_fill = Background();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(by_sdl.get());
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, test.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer, test.clip ? &*test.clip : nullptr);
    SDL_RenderGeometry(renderer, nullptr, test.vertices.data(), static_cast<int>(test.vertices.size()),
                       test.indices.data(), static_cast<int>(test.indices.size()));
    // SDL may queue draw commands; flushing makes them reach by_sdl before it is compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SdlSurfaceTriangles(*by_fill, test.clip.value_or(SDL_Rect{0, 0, kSide, kSide}))
        .Fill(test.vertices, test.indices, test.blend);
    int largest = 0;
    const std::string where = LargestDifference(*by_sdl, *by_fill, largest);
    // SDL's blending rounds by its build's code path: one level either way.
    EXPECT_LE(largest, 1) << test.what << ", at " << where;
  }
}

TEST_F(SdlSurfaceTrianglesTest, TrianglesOutOfReachOrWithAnUnknownCornerAreLeftToSdl) {
  const SDL_Color red{220, 30, 40, 255};
  // 3e9 lies beyond the largest 32-bit int, 2147483647.
  const std::vector<SDL_Vertex> far{At(5, 5, red), At(3e9F, 12, red), At(20, 60, red)};
  const std::vector<SDL_Vertex> not_a_number{At(5, 5, red), At(std::nanf(""), 12, red), At(20, 60, red)};
  const std::vector<SDL_Vertex> near{At(5, 5, red), At(50, 12, red), At(20, 60, red)};
  const std::vector<int> triangle{0, 1, 2};
  const std::vector<int> past_the_end{0, 1, 3};
  SdlSurface surface = Background();
  const SdlSurface untouched = Background();
  SdlSurfaceTriangles fill(*surface, {0, 0, kSide, kSide});
  EXPECT_FALSE(fill.Fill(far, triangle, false));
  EXPECT_FALSE(fill.Fill(not_a_number, triangle, false));
  EXPECT_FALSE(fill.Fill(near, past_the_end, false));
  int largest = 0;
  LargestDifference(*surface, *untouched, largest);
  EXPECT_EQ(largest, 0);
  // Accepting a valid triangle shows that the refusals came from the input, not the setup. It
  // follows the comparison because it draws.
  EXPECT_TRUE(fill.Fill(near, triangle, false));
}

}  // namespace
}  // namespace platform
