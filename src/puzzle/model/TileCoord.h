/*
 * A value type for board positions, whose shifting methods return a new coordinate and leave the
 * original alone. Equality and the std::hash specialization both rest on x and y alone, so it can
 * key unordered containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace escape {

// One board position; y grows toward the top. Immutable, compared and hashed by value.
class TileCoord {
 public:
  constexpr TileCoord() = default;
  constexpr TileCoord(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}

  constexpr std::int32_t X() const { return x_; }
  constexpr std::int32_t Y() const { return y_; }

  constexpr TileCoord AddX(std::int32_t dx) const { return {x_ + dx, y_}; }
  constexpr TileCoord AddY(std::int32_t dy) const { return {x_, y_ + dy}; }
  constexpr TileCoord Add(std::int32_t dx, std::int32_t dy) const { return {x_ + dx, y_ + dy}; }

  // x + 32 * y in wrapping 32-bit arithmetic.
  constexpr std::int32_t GetHashCode() const {
    // Unsigned arithmetic makes overflow wrap instead of being undefined. Distinct tiles may
    // collide: (32,0) and (0,1) both give 32.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x_) + 32u * static_cast<std::uint32_t>(y_));
  }
  // "(x,y)"
  std::string ToString() const;

  friend constexpr bool operator==(const TileCoord&, const TileCoord&) = default;

 private:
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

std::ostream& operator<<(std::ostream& stream, const TileCoord& coord);

}  // namespace escape

template <>
struct std::hash<escape::TileCoord> {
  std::size_t operator()(const escape::TileCoord& coord) const noexcept {
    // The step through uint32_t prevents sign extension where size_t is 64 bits: (-1,0) gives
    // 4294967295.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(coord.GetHashCode()));
  }
};
