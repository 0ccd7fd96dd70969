/*
 * Produces a repeatable sequence of 32-bit values and maps it to integer ranges. The constructor
 * fills a table of 55 values from the seed, InternalSample then replaces one slot per call, and
 * the other draws build on it. The table and its two indexes are the whole state, so the number
 * and order of earlier draws decide each later result.
 */
#include "framework/FixedRandomGadget.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace escape {

namespace {

constexpr std::int32_t kMbig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMseed = 161803398;

// The generator's arithmetic wraps in 32-bit two's complement; signed overflow would be undefined, so the
// wrapping is done on unsigned values and converted back.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

FixedRandomGadget::FixedRandomGadget(std::int32_t seed) {
  // The absolute value of the smallest int does not fit, so the maximum stands in for it. A seed
  // and its negative give the same sequence.
  const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? kMbig : std::abs(seed);
  std::int32_t mj = WrapSub(kMseed, subtraction);
  seed_array_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // Since 21 and 55 share no factor, i = 1 to 54 hits each of the slots 1 to 54 once (21, 42, 8,
    // ...); slot 0 stays unused.
    const int ii = (21 * i) % 55;
    seed_array_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) {
      mk = WrapAdd(mk, kMbig);
    }
    mj = seed_array_[ii];
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i < 56; ++i) {
      std::int32_t& value = seed_array_[i];
      value = WrapSub(value, seed_array_[1 + (i + 30) % 55]);
      if (value < 0) {
        value = WrapAdd(value, kMbig);
      }
    }
  }
}

std::int32_t FixedRandomGadget::GenerateSeedByLevel(std::int32_t level) {
  // Level 7 gives 7 + 49 + 8^2 = 120.
  const auto power = static_cast<std::int32_t>(std::pow(8.0, level % 5));
  return WrapAdd(WrapAdd(level % 10, WrapMul(level, level)), power);
}

std::int32_t FixedRandomGadget::InternalSample() {
  if (++inext_ >= 56) {
    inext_ = 1;
  }
  if (++inextp_ >= 56) {
    inextp_ = 1;
  }
  std::int32_t value = WrapSub(seed_array_[inext_], seed_array_[inextp_]);
  // Keeps the upper end out, so Sample stays below 1.
  if (value == kMbig) {
    --value;
  }
  if (value < 0) {
    value = WrapAdd(value, kMbig);
  }
  seed_array_[inext_] = value;
  return value;
}

double FixedRandomGadget::Sample() {
  return InternalSample() * (1.0 / kMbig);
}

// Uses up two raw values, one for size and one for sign, so a wide range moves the sequence on by
// two.
double FixedRandomGadget::LargeRangeSample() {
  std::int32_t value = InternalSample();
  if (InternalSample() % 2 == 0) {
    value = -value;
  }
  return (value + 2147483646.0) / 4294967293.0;
}

std::int32_t FixedRandomGadget::RandomInt(std::int32_t min, std::int32_t max) {
  if (min > max) {
    throw std::invalid_argument("RandomInt: min " + std::to_string(min) + " is greater than max " +
                                std::to_string(max));
  }
  // Taken in 64 bits, as the span can exceed an int. For 5 to 8, a sample of 0.5 gives 1 + 5 = 6.
  const std::int64_t range = static_cast<std::int64_t>(max) - min;
  if (range <= kMbig) {
    return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + min;
  }
  return static_cast<std::int32_t>(
      static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) + min);
}

}  // namespace escape
