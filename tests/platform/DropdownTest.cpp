/*
 * Checks the dropdown through simulated taps and through direct calls. A tap on the control opens
 * a list of rows, and a tap on a row sets the value, updates the caption, notifies the listeners
 * and closes the list. The second test covers the value's range when there are few or no options.
 */
#include "WidgetTestScene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Corners 0 and 2 are diagonal to each other, so their midpoint is the centre of the rectangle.
Vector2 CentreOf(const GameObject& object) {
  const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST(DropdownTest, TapOpensOneRowPerOptionAndARowChoosesAndCloses) {
  testing::WidgetTestScene scene;
  GameObject& panel = scene.Instantiate("Widgets/WidgetPanel");
  GameObject& choice = testing::Find(panel, "Choice");
  auto* dropdown = &testing::Find<Dropdown>(choice, "");
  std::vector<int> heard;
  dropdown->AddValueChanged([&](int value) { heard.push_back(value); });

  scene.Tap(CentreOf(choice));
  ASSERT_TRUE(dropdown->IsExpanded());
  const std::vector<GameObject*> rows = dropdown->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(testing::Find<Label>(*rows[1], "").Text(), "High");
  // World y grows upwards, so the first row lies one row height of 50 above the second.
  EXPECT_DOUBLE_EQ(CentreOf(*rows[0]).y - CentreOf(*rows[1]).y, 50);

  scene.Tap(CentreOf(*rows[0]));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ((&testing::Find<Label>(choice, "Caption"))->Text(), "Low");
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_TRUE(dropdown->Rows().empty());

  scene.Tap(CentreOf(choice));
  // A second tap on the control closes the list without choosing a row.
  scene.Tap(CentreOf(choice));
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST(DropdownTest, ValueIsClampedAndMinusOneWithoutOptions) {
  testing::UiTestScene scene;
  Dropdown* dropdown = scene.engine.CreateObject("Choice", scene.root).AddComponent<Dropdown>();
  EXPECT_EQ(dropdown->Value(), -1);
  dropdown->AddOptions({"a", "b"});
  // Two options allow the indices 0 and 1, so 7 becomes 1.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), 1);
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), -1);
  // With no options there is nothing to list, so the dropdown stays closed.
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace platform
