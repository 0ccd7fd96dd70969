#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "puzzle/model/PuzzleError.h"

namespace escape {

// A pseudo-random source that draws an integer from [min, max).
template <typename Random>
concept IntRangeRandom = requires(Random& random, int min, int max) {
  { random.RandomInt(min, max) } -> std::convertible_to<int>;
};

class EscapeCollectUtil {
 public:
  // Appends catch_count distinct elements of original_array to result_receiver, drawn with random. The drawn
  // elements gather at the end of original_array. Throws PuzzleError("catchCount > arrayCount") and appends
  // nothing when there are fewer elements than asked for.
  template <typename T, IntRangeRandom Random>
  static void RandomNoRepeatElement(std::vector<T>& original_array, int catch_count, Random& random,
                                    std::vector<T>& result_receiver) {
    const int count = static_cast<int>(original_array.size());
    if (count < catch_count) {
      LogCatchCountTooLarge();
      throw PuzzleError("catchCount > arrayCount");
    }
    if (count == catch_count) {
      result_receiver.insert(result_receiver.end(), original_array.begin(), original_array.end());
      return;
    }
    int last = count;
    for (int drawn = 0; drawn < catch_count; ++drawn) {
      const int k = static_cast<int>(random.RandomInt(0, last));
      if (k < 0 || k >= last) {
        throw PuzzleError("bounds overflow");
      }
      result_receiver.push_back(original_array[static_cast<std::size_t>(k)]);
      --last;
      if (k != last) {
        std::swap(original_array[static_cast<std::size_t>(k)],
                  original_array[static_cast<std::size_t>(last)]);
      }
    }
  }

 private:
  static void LogCatchCountTooLarge();
};

}  // namespace escape
