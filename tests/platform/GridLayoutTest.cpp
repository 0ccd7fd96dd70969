#include "UiTestScene.h"
#include "platform/ui/GridLayout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Cells 100 x 50, 10 x 5 apart, inside a padding of 20 left and 30 top, in a 350-wide grid at the screen's
// top left; centred rows ignore the left padding, vertical centring the top one.
TEST(GridLayoutTest, ChildrenFillRowsFromTheTopLeftAndInactiveOnesAreSkipped) {
  struct Case {
    int columns;
    bool centre_rows;
    bool centre_vertically;
    std::vector<Vector2> top_lefts;
  };
  const Case cases[] = {
      {2, false, false, {{20, 1250}, {130, 1250}, {20, 1195}}},
      {0, false, false, {{20, 1250}, {130, 1250}, {240, 1250}}},
      // Rows of 2 (210 wide) and 1 (100 wide) in the middle of 350.
      {2, true, false, {{70, 1250}, {180, 1250}, {125, 1195}}},
      // Two rows (105 high) in the middle of 400: 147.5 below the top.
      {2, false, true, {{20, 1132.5}, {130, 1132.5}, {20, 1077.5}}},
      // One row in the middle of 400.
      {0, true, true, {{15, 1105}, {125, 1105}, {235, 1105}}},
  };
  for (const Case& c : cases) {
    testing::UiTestScene scene;
    Image& panel = scene.AddImage(*scene.root, "Grid", {0, 880, 350, 400});
    GridLayout* grid = panel.GetGameObject().AddComponent<GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({20, 30});
    grid->SetColumns(c.columns);
    grid->SetCentreRows(c.centre_rows);
    grid->SetCentreVertically(c.centre_vertically);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
      cells.push_back(&scene.AddImage(panel.GetGameObject(), "Cell", {0, 0, 10, 10}).GetGameObject());
    }
    cells[1]->SetActive(false);
    scene.engine.Step(0.0);
    for (std::size_t i = 0; i < c.top_lefts.size(); ++i) {
      const auto corners = cells[i == 0 ? 0 : i + 1]->GetComponent<RectTransform>()->WorldCorners();
      EXPECT_DOUBLE_EQ(corners[1].x, c.top_lefts[i].x) << c.columns << " " << i;
      EXPECT_DOUBLE_EQ(corners[1].y, c.top_lefts[i].y) << c.columns << " " << i;
      EXPECT_DOUBLE_EQ(corners[2].x - corners[1].x, 100);
    }
  }
}

}  // namespace
}  // namespace platform
