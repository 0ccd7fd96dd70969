#include "platform/sdl/SdlNineSlice.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<SDL_Rect, 9> SdlNineSlice::Sources(int width, int height, int border) {
  const Vector2 bottom_left{0, 0};
  const Vector2 top_right{static_cast<double>(width), static_cast<double>(height)};
  const std::optional<std::array<Cell, 9>> cells = Lay(
      {bottom_left, Vector2{0, top_right.y}, top_right, Vector2{top_right.x, 0}}, width, height, border, 1);
  std::array<SDL_Rect, 9> sources{};
  if (cells) {
    std::transform(cells->begin(), cells->end(), sources.begin(),
                   [](const Cell& cell) { return cell.source; });
  }
  return sources;
}

std::optional<std::array<SdlNineSlice::Cell, 9>> SdlNineSlice::Lay(const std::array<Vector2, 4>& corners,
                                                                   int width, int height, int border,
                                                                   double canvas_scale) {
  const auto& [bottom_left, top_left, top_right, bottom_right] = corners;
  const Vector2 across = bottom_right - bottom_left;
  const Vector2 up = top_left - bottom_left;
  const double shown_width = across.Magnitude();
  const double shown_height = up.Magnitude();
  if (width <= 0 || height <= 0 || shown_width <= 0 || shown_height <= 0) {
    return std::nullopt;
  }
  // A sprite whose corners meet across its shorter side is all round ends (a pill, a bar): they stay half
  // its shown shorter side. Any other keeps its corners at its canvas's scale.
  const bool round_ends = 2 * border >= std::min(width, height);
  const double scale =
      round_ends ? std::min(shown_width, shown_height) / std::min(width, height) : canvas_scale;
  const double shown_border = std::min({border * scale, shown_width / 2, shown_height / 2});
  // Where the shown corners leave a middle, at least a texture row or column stays between the texture's
  // corners to stretch over it.
  const auto texture_border = [&](int size, double shown) {
    return std::min(static_cast<double>(border), shown > 2 * shown_border ? (size - 1) / 2.0 : size / 2.0);
  };
  const double border_across = texture_border(width, shown_width);
  const double border_up = texture_border(height, shown_height);
  // Cut lines from the left and from the bottom as shares of the shown size, and of the texture, whose rows
  // run top down.
  const std::array<double, 4> xs{0, shown_border / shown_width, 1 - shown_border / shown_width, 1};
  const std::array<double, 4> ys{0, shown_border / shown_height, 1 - shown_border / shown_height, 1};
  const std::array<double, 4> us{0, border_across / width, 1 - border_across / width, 1};
  const std::array<double, 4> vs{1, 1 - border_up / height, border_up / height, 0};
  const auto at = [&](std::size_t column, std::size_t row) {
    return bottom_left + across * xs[column] + up * ys[row];
  };
  const auto pixel = [](double share, int size) { return static_cast<int>(std::lround(share * size)); };
  std::array<Cell, 9> cells{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      Cell& cell = cells[row * 3 + column];
      cell.corners = {at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row)};
      cell.texture_min = {static_cast<float>(us[column]), static_cast<float>(vs[row + 1])};
      cell.texture_max = {static_cast<float>(us[column + 1]), static_cast<float>(vs[row])};
      const int left = pixel(cell.texture_min.x, width);
      const int top = pixel(cell.texture_min.y, height);
      cell.source = {left, top, pixel(cell.texture_max.x, width) - left,
                     pixel(cell.texture_max.y, height) - top};
    }
  }
  return cells;
}

}  // namespace platform
