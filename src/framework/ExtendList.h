#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace escape {

// Unseeded random picks from lists: every call draws from a new generator with an unpredictable seed.
class ExtendList {
 public:
  // A uniformly chosen element. Throws std::out_of_range for an empty list.
  template <std::ranges::random_access_range List>
  static decltype(auto) Random(const List& list) {
    const auto count = static_cast<std::size_t>(std::ranges::size(list));
    if (count == 0) {
      throw std::out_of_range("ExtendList.Random: the list is empty");
    }
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> index(0, count - 1);
    return *(std::ranges::begin(list) + static_cast<std::ptrdiff_t>(index(generator)));
  }

  // Shuffles in place: from the last element down, each swaps with one drawn at or before it.
  template <std::ranges::random_access_range List>
  static void SortRandom(List& list) {
    const auto count = static_cast<std::ptrdiff_t>(std::ranges::size(list));
    std::mt19937 generator(std::random_device{}());
    auto begin = std::ranges::begin(list);
    for (std::ptrdiff_t i = count - 1; i >= 0; --i) {
      std::uniform_int_distribution<std::ptrdiff_t> draw(0, i);
      using std::swap;
      swap(*(begin + i), *(begin + draw(generator)));
    }
  }
};

}  // namespace escape
