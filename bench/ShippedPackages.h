#pragma once

#include <cstddef>

namespace escape {

// The content build's output that the start-up reads.
class ShippedPackages {
 public:
  // Reads the bytes of every shipped package and the version data; gives how many there were.
  static std::size_t ReadAllBytes();
  // Seconds one ReadAllBytes takes, averaged over a few reads.
  static double SecondsToRead();
};

}  // namespace escape
