/*
 * Measures how well two colours stand apart and adjusts colours to suit. Linear undoes the sRGB
 * curve for Luminance, Ratio compares two luminances, and DarkenedFor repeats Ratio after each
 * step.
 */
#include "platform/math/Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double Linear(double channel) {
  const double c = std::clamp(channel, 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Contrast::Luminance(Color color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double Contrast::Ratio(Color a, Color b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // Taking max and min makes the argument order irrelevant; 0.05 keeps the divisor above zero for
  // black.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Color Contrast::Blend(Color over, Color under) {
  const double alpha = std::clamp(over.a, 0.0, 1.0);
  return {over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha),
          over.b * alpha + under.b * (1 - alpha), 1};
}

Color Contrast::DarkenedFor(Color color, Color text, double ratio) {
  constexpr double kStep = 0.95;
  constexpr int kSteps = 100;
  Color darker = color;
  // The cap ends the loop when the ratio is out of reach, with channels at about 0.6% of their
  // start.
  for (int step = 0; step < kSteps && Ratio(text, darker) < ratio; ++step) {
    darker = {darker.r * kStep, darker.g * kStep, darker.b * kStep, darker.a};
  }
  return darker;
}

}  // namespace platform
