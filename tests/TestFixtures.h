#pragma once

#include <stdexcept>

namespace escape::testing {

// The object behind a pointer the test relies on; throws when it is null, so a missing object fails the test
// instead of crashing the runner.
template <typename T>
T& Required(T* pointer) {
  if (pointer == nullptr) {
    throw std::logic_error("missing object");
  }
  return *pointer;
}

}  // namespace escape::testing
