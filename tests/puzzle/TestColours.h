#pragma once

namespace escape::test {

// The colours of the men, holes and boxes on the tests' boards.
constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr int kGreen = 3;
constexpr int kYellow = 4;

}  // namespace escape::test
