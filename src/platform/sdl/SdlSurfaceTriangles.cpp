#include "platform/sdl/SdlSurfaceTriangles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Positions in half pixels, so that pixel centres fall on whole numbers.
struct HalfPixel {
  int x = 0;
  int y = 0;
};

HalfPixel ToHalfPixels(SDL_FPoint point) {
  return {static_cast<int>(point.x) * 2, static_cast<int>(point.y) * 2};
}

// Twice the signed area of a, b, c: the edge function of a to b at c.
std::int64_t Cross(HalfPixel a, HalfPixel b, std::int64_t x, std::int64_t y) {
  return static_cast<std::int64_t>(b.x - a.x) * (y - a.y) - static_cast<std::int64_t>(b.y - a.y) * (x - a.x);
}

// Pixels on a top or left edge belong to the triangle; those on the others to its neighbour.
bool IsTopLeft(HalfPixel a, HalfPixel b, bool clockwise) {
  if (clockwise) {
    return (a.y == b.y && a.x < b.x) || b.y < a.y;
  }
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// One edge's function along a row: value at the row's first pixel, change a pixel to the right, and the
// least value that is inside.
struct EdgeRow {
  std::int64_t value = 0;
  std::int64_t step = 0;
  std::int64_t least = 0;

  // Narrows [first, last) to the pixels inside this edge.
  void Narrow(std::int64_t& first, std::int64_t& last) const {
    if (step > 0) {
      first = std::max(first, -FloorDivide(value - least, step));
    } else if (step < 0) {
      last = std::min(last, FloorDivide(value - least, -step) + 1);
    } else if (value < least) {
      last = first;
    }
  }
};

Uint32 Pack(Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Each channel of the pixel times weight / 256, rounded down: two channels to a multiply, their products
// below 2^16 so they stay apart.
Uint32 Scaled(Uint32 pixel, Uint32 weight) {
  return ((((pixel & 0x00FF00FFU) * weight) >> 8) & 0x00FF00FFU) |
         ((((pixel >> 8) & 0x00FF00FFU) * weight) & 0xFF00FF00U);
}

// Each pixel scaled by kept / 256, plus the share: four pixels at a time in vector registers where there
// are some, else two at a time, their eight channels spread over the 16-bit lanes of two 64-bit words.
void MixInto(Uint32* pixels, std::size_t count, Uint32 share, Uint32 kept) {
  std::size_t pixel = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i weight = _mm_set1_epi16(static_cast<short>(kept));
  const __m128i shares = _mm_set1_epi32(static_cast<int>(share));
  for (; pixel + 4 <= count; pixel += 4) {
    auto* four = reinterpret_cast<__m128i*>(pixels + pixel);
    const __m128i bytes = _mm_loadu_si128(four);
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(bytes, zero), weight), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(bytes, zero), weight), 8);
    _mm_storeu_si128(four, _mm_add_epi8(_mm_packus_epi16(low, high), shares));
  }
#endif
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFULL;
  const std::uint64_t shares_of_two = (static_cast<std::uint64_t>(share) << 32) | share;
  for (; pixel + 1 < count; pixel += 2) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels + pixel, sizeof pair);
    pair = shares_of_two +
           (((((pair & kLanes) * kept) >> 8) & kLanes) | ((((pair >> 8) & kLanes) * kept) & (kLanes << 8)));
    std::memcpy(pixels + pixel, &pair, sizeof pair);
  }
  if (pixel < count) {
    pixels[pixel] = share + Scaled(pixels[pixel], kept);
  }
}

// A source colour over destination pixels by its alpha, with SDL's own rounding for this layout: each
// channel is (source * alpha >> 8) + (destination * (255 - alpha) >> 8), with 255 as alpha's own source.
class Over {
 public:
  explicit Over(Uint32 source)
      : source_(source), alpha_(source >> 24), source_part_(Scaled(source | 0xFF000000U, alpha_)) {}

  Uint32 Onto(Uint32 destination) const {
    if (alpha_ == 0) {
      return destination;
    }
    if (alpha_ == 255) {
      return source_;
    }
    return source_part_ + Scaled(destination, 255 - alpha_);
  }
  // Onto for a run of pixels, for an alpha neither 0 nor 255.
  void MixedOnto(Uint32* pixels, std::size_t count) const {
    MixInto(pixels, count, source_part_, 255 - alpha_);
  }

 private:
  Uint32 source_;
  Uint32 alpha_;
  Uint32 source_part_;
};

// One channel of the colour between the corners along a row: the weighted sum of the corners' values over
// the area, rounded down, stepped a pixel at a time without dividing.
class ChannelRun {
 public:
  ChannelRun(std::int64_t weighted, std::int64_t weighted_step, std::int64_t area) : area_(area) {
    quotient_ = FloorDivide(weighted, area);
    remainder_ = weighted - quotient_ * area;
    step_quotient_ = FloorDivide(weighted_step, area);
    step_remainder_ = weighted_step - step_quotient_ * area;
  }

  Uint32 Value() const { return static_cast<Uint32>(quotient_); }
  void Step() {
    quotient_ += step_quotient_;
    remainder_ += step_remainder_;
    if (remainder_ >= area_) {
      remainder_ -= area_;
      ++quotient_;
    }
  }

 private:
  std::int64_t area_;
  std::int64_t quotient_ = 0;
  std::int64_t remainder_ = 0;
  std::int64_t step_quotient_ = 0;
  std::int64_t step_remainder_ = 0;
};

}  // namespace

bool SdlSurfaceTriangles::Fits(const SDL_Surface& surface) {
  return surface.format != nullptr && surface.format->format == SDL_PIXELFORMAT_ARGB8888 &&
         SDL_MUSTLOCK(&surface) == 0;
}

SdlSurfaceTriangles::SdlSurfaceTriangles(SDL_Surface& surface, const SDL_Rect& clip) : surface_(surface) {
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  if (SDL_IntersectRect(&whole, &clip, &clip_) != SDL_TRUE) {
    clip_ = {0, 0, 0, 0};
  }
}

bool SdlSurfaceTriangles::Fill(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                               bool blend) {
  const auto in_reach = [](const SDL_Vertex& vertex) {
    return std::abs(vertex.position.x) <= kReach && std::abs(vertex.position.y) <= kReach;
  };
  const auto listed = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
  };
  if (!std::all_of(vertices.begin(), vertices.end(), in_reach) ||
      !std::all_of(indices.begin(), indices.end(), listed)) {
    return false;
  }
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Fill(vertices[static_cast<std::size_t>(indices[i])], vertices[static_cast<std::size_t>(indices[i + 1])],
         vertices[static_cast<std::size_t>(indices[i + 2])], blend);
  }
  return true;
}

void SdlSurfaceTriangles::Fill(const SDL_Vertex& first, const SDL_Vertex& second, const SDL_Vertex& third,
                               bool blend) {
  const std::array<HalfPixel, 3> corner{ToHalfPixels(first.position), ToHalfPixels(second.position),
                                        ToHalfPixels(third.position)};
  const std::array<SDL_Color, 3> color{first.color, second.color, third.color};
  const std::int64_t signed_area = Cross(corner[0], corner[1], corner[2].x, corner[2].y);
  if (signed_area == 0) {
    return;
  }
  const auto [min_x, max_x] = std::minmax({corner[0].x, corner[1].x, corner[2].x});
  const auto [min_y, max_y] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
  const SDL_Rect bounds{min_x / 2, min_y / 2, (max_x - min_x) / 2, (max_y - min_y) / 2};
  SDL_Rect drawn{};
  if (SDL_IntersectRect(&bounds, &clip_, &drawn) != SDL_TRUE) {
    return;
  }
  const bool clockwise = signed_area > 0;
  const std::int64_t area = std::abs(signed_area);
  const std::int64_t sign = clockwise ? 1 : -1;
  // Edge k runs between the other two corners; its value weighs corner k's colour.
  std::array<EdgeRow, 3> edges;
  std::array<std::int64_t, 3> row_step{};
  const std::int64_t centre_x = static_cast<std::int64_t>(drawn.x) * 2 + 1;
  const std::int64_t centre_y = static_cast<std::int64_t>(drawn.y) * 2 + 1;
  for (std::size_t k = 0; k < 3; ++k) {
    const HalfPixel from = corner[(k + 1) % 3];
    const HalfPixel to = corner[(k + 2) % 3];
    edges[k].value = sign * Cross(from, to, centre_x, centre_y);
    edges[k].step = sign * 2 * (from.y - to.y);
    edges[k].least = IsTopLeft(from, to, clockwise) ? 0 : 1;
    row_step[k] = sign * 2 * (to.x - from.x);
  }
  const bool uniform = std::all_of(color.begin(), color.end(), [&](SDL_Color c) {
    return c.r == color[0].r && c.g == color[0].g && c.b == color[0].b && c.a == color[0].a;
  });
  const Uint32 flat = Pack(color[0].r, color[0].g, color[0].b, color[0].a);
  const Over flat_over(flat);
  if (uniform && blend && color[0].a == 0) {
    return;
  }
  const auto channel_run = [&](std::int64_t begin, Uint8 SDL_Color::*channel) {
    std::int64_t weighted = 0;
    std::int64_t weighted_step = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      weighted += (edges[k].value + edges[k].step * begin) * (color[k].*channel);
      weighted_step += edges[k].step * (color[k].*channel);
    }
    return ChannelRun(weighted, weighted_step, area);
  };
  auto* row_pixels =
      static_cast<Uint8*>(surface_.pixels) + static_cast<std::ptrdiff_t>(drawn.y) * surface_.pitch;
  for (int y = 0; y < drawn.h; ++y, row_pixels += surface_.pitch) {
    std::int64_t begin = 0;
    std::int64_t end = drawn.w;
    for (const EdgeRow& edge : edges) {
      edge.Narrow(begin, end);
    }
    if (begin < end) {
      Uint32* const pixels = reinterpret_cast<Uint32*>(row_pixels) + drawn.x;
      if (uniform && (!blend || color[0].a == 255)) {
        std::fill(pixels + begin, pixels + end, flat);
      } else if (uniform) {
        flat_over.MixedOnto(pixels + begin, static_cast<std::size_t>(end - begin));
      } else {
        std::array<ChannelRun, 4> runs{channel_run(begin, &SDL_Color::r), channel_run(begin, &SDL_Color::g),
                                       channel_run(begin, &SDL_Color::b), channel_run(begin, &SDL_Color::a)};
        for (std::int64_t x = begin; x < end; ++x) {
          const Uint32 source = Pack(runs[0].Value(), runs[1].Value(), runs[2].Value(), runs[3].Value());
          pixels[x] = blend ? Over(source).Onto(pixels[x]) : source;
          for (ChannelRun& run : runs) {
            run.Step();
          }
        }
      }
    }
    for (std::size_t k = 0; k < 3; ++k) {
      edges[k].value += row_step[k];
    }
  }
}

}  // namespace platform
