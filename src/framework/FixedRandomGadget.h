#pragma once

#include <array>
#include <cstdint>

namespace escape {

// Seeded subtractive generator whose sequence is fixed to the bit: the loop-level choice must give every
// player the same level for the same level number on every device.
class FixedRandomGadget {
 public:
  explicit FixedRandomGadget(std::int32_t seed);

  // The seed of the loop-level choice for a level number.
  static std::int32_t GenerateSeedByLevel(std::int32_t level);

  // A draw from [min, max); min == max gives min and still consumes a value. Throws std::invalid_argument
  // when min > max.
  std::int32_t RandomInt(std::int32_t min, std::int32_t max);

  // One raw value in [0, 2147483647); exposed so that the sequence can be checked against known vectors.
  std::int32_t InternalSample();

 private:
  double Sample();
  double LargeRangeSample();

  std::array<std::int32_t, 56> seed_array_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace escape
