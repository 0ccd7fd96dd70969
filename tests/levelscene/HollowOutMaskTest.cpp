/*
 * Checks the geometry of a mask that darkens the screen around one clear rectangle: the rectangle
 * built from cell positions, then the bands and triangles laid around it. Rectangles here are
 * given by their left and top edges, with y pointing up.
 */
#include <gtest/gtest.h>

#include "levelscene/hud/HollowOutMask.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace escape::test {
namespace {

using Quad = HollowOutMask::Quad;

TEST(HollowOutMaskTest, MaskRectSpansThePositionsWidenedByHalfACell) {
  struct Case {
    std::vector<platform::Vector2> positions;
    platform::Rect expected;
  };
  // Positions (0,0) and (2,1) with half a cell of 0.5 give left -0.5, top 1.5, width 2 + 1 and
  // height 1 + 1. No positions give an empty rectangle, not one of a single cell.
  for (const Case& c : {Case{{{0, 0}, {2, 1}}, {-0.5, 1.5, 3, 2}}, Case{{{1, 2}}, {0.5, 2.5, 1, 1}},
                        Case{{{2, 1}, {-1, 3}, {0, -2}}, {-1.5, 3.5, 4, 6}}, Case{{}, {0, 0, 0, 0}}}) {
    const platform::Rect r = HollowOutMask::GetMaskRect(c.positions, 0.5);
    EXPECT_DOUBLE_EQ(r.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    EXPECT_DOUBLE_EQ(r.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.height, c.expected.height);
  }
}

TEST(HollowOutMaskTest, FourBandsSurroundTheClearRectangleAndEmptyBandsAreLeftOut) {
  platform::Engine engine;
  HollowOutMask* mask = engine.CreateObject("Mask").AddComponent<HollowOutMask>();
  // The area is centred on the origin, from -50 to 50 across and -100 to 100 up. The clear part
  // spans x -10 to 20 and y 20 down to -20, leaving bands 80 high above and below, 40 wide on the
  // left and 30 on the right.
  mask->SetSize({100, 200});
  mask->SetShowRect(-10, 20, 30, 40);
  EXPECT_EQ(
      mask->Quads(),
      (std::vector<Quad>{{-50, 100, 100, 80}, {-50, -20, 100, 80}, {-50, 20, 40, 40}, {20, 20, 30, 40}}));
  const std::vector<platform::Vector2> triangles = mask->Triangles();
  // Four bands of two triangles with three corners each.
  ASSERT_EQ(triangles.size(), 24u);
  // The top band: top-left, bottom-left, bottom-right, then bottom-right, top-right, top-left.
  EXPECT_DOUBLE_EQ(triangles[1].y, 20);
  EXPECT_DOUBLE_EQ(triangles[2].x, 50);
  EXPECT_DOUBLE_EQ(triangles[4].y, 100);

  // A clear rectangle along the left edge leaves no left band.
  mask->SetShowRect(-50, 20, 30, 40);
  EXPECT_EQ(mask->Quads().size(), 3u);
  mask->ClearShowRect();
  EXPECT_EQ(mask->ShowRect().width, 0);
}

}  // namespace
}  // namespace escape::test
