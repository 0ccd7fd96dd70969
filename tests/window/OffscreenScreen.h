#pragma once

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace platform::testing {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};

inline Rgb ToRgb(Color color) {
  return {static_cast<int>(std::lround(color.r * 255)), static_cast<int>(std::lround(color.g * 255)),
          static_cast<int>(std::lround(color.b * 255))};
}

// One frame's pixels, read back once.
class FramePixels {
 public:
  explicit FramePixels(SdlSurface pixels) : pixels_(std::move(pixels)) {
    if (!pixels_) {
      throw std::runtime_error("frame not readable");
    }
  }

  // At screen coordinates, from the bottom left.
  Rgb At(int x, int y) const {
    const int row = pixels_->h - 1 - y;
    const auto* line = static_cast<const Uint8*>(pixels_->pixels) + row * pixels_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, line + x * 4, sizeof value);
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
  }

 private:
  SdlSurface pixels_;
};

// SDL with no display, for the life of a test; one at a time.
class HeadlessSdl {
 public:
  HeadlessSdl() : library_(SdlLibrary::Open(true)) {
    if (!library_) {
      throw std::runtime_error("SDL did not start headless");
    }
  }

 private:
  std::unique_ptr<SdlLibrary> library_;
};

// A surface in memory of the given size and the SDL renderer drawing into it; SDL must be up (HeadlessSdl).
class OffscreenScreen {
 public:
  OffscreenScreen(int width, int height, std::filesystem::path resources_folder,
                  std::vector<std::filesystem::path> font_files)
      : surface_(Require(SdlOffscreenSurface::Open(width, height))),
        renderer(*surface_, std::move(resources_folder), std::move(font_files)) {}

  SdlOffscreenSurface& Surface() { return *surface_; }

  // The frame last drawn.
  FramePixels ReadFrame() const { return FramePixels(surface_->ReadPixels()); }

 private:
  template <typename T>
  static std::unique_ptr<T> Require(std::unique_ptr<T> made) {
    if (!made) {
      throw std::runtime_error("SDL offscreen set-up failed");
    }
    return made;
  }

  std::unique_ptr<SdlOffscreenSurface> surface_;

 public:
  SdlRenderer renderer;
};

// A convex polygon of `segments` points round a centre, counter-clockwise.
inline std::vector<Vector2> CirclePoints(Vector2 centre, double radius, int segments = 32) {
  std::vector<Vector2> points;
  for (int i = 0; i < segments; ++i) {
    const double angle = 2 * std::numbers::pi * i / segments;
    points.push_back(centre + Vector2{radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

}  // namespace platform::testing
