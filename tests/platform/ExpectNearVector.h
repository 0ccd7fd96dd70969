#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

namespace platform {

// Each axis of actual within tolerance of expected.
inline void ExpectNear(Vector3 actual, Vector3 expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace platform
