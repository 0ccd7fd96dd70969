/*
 * Instantiates one panel template and checks that the widgets in it arrive configured and wired to
 * each other. The expected values come from the template, so changing the fixture means changing
 * this test too. Besides reading values, it switches a toggle and enters text, which shows that
 * the bound references work.
 */
#include "WidgetTestScene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every widget built from one template, its fields and references bound.
TEST(WidgetTemplateTest, WidgetsComeFromTemplates) {
  testing::WidgetTestScene scene;
  GameObject* panel = &scene.Instantiate("Widgets/WidgetPanel");

  auto* first = (&testing::Find<Toggle>(*panel, "Tabs/First"));
  auto* second = (&testing::Find<Toggle>(*panel, "Tabs/Second"));
  EXPECT_TRUE(first->IsOn());
  EXPECT_EQ(first->Group(), (&testing::Find<ToggleGroup>(*panel, "Tabs")));
  EXPECT_TRUE(testing::Find(*panel, "Tabs/First/Check").ActiveSelf());
  EXPECT_FALSE(testing::Find(*panel, "Tabs/Second/Check").ActiveSelf());
  // Both tabs are expected to share the group on Tabs, so turning the second on must turn the
  // first off at once, without a frame being stepped.
  second->SetIsOn(true);
  EXPECT_FALSE(first->IsOn());

  auto* field = (&testing::Find<InputField>(*panel, "Name"));
  EXPECT_EQ(field->CharacterLimit(), 4);
  EXPECT_EQ(field->ContentType(), InputContentType::IntegerNumber);
  // The letter is dropped before the limit of 4 applies: 12a345 becomes 12345 and then 1234.
  // Cutting first would leave 12a3 and show only 123.
  field->SetText("12a345");
  EXPECT_EQ((&testing::Find<Label>(*panel, "Name/Text"))->Text(), "1234");
  // Once the field holds text, its hint has to be hidden.
  EXPECT_FALSE(testing::Find(*panel, "Name/Hint").ActiveSelf());

  auto* dropdown = (&testing::Find<Dropdown>(*panel, "Choice"));
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ((&testing::Find<Label>(*panel, "Choice/Caption"))->Text(), "High");
  EXPECT_FALSE(testing::Find(*panel, "Choice/List").ActiveSelf());
  EXPECT_EQ(dropdown->ItemHeight(), 50);

  auto* grid = (&testing::Find<GridLayout>(*panel, "Grid"));
  EXPECT_EQ(grid->Columns(), 2);
  EXPECT_EQ(grid->CellSize(), (Vector2{100, 50}));

  GameObject* list_object = &testing::Find(*panel, "List");
  auto* list = list_object->GetComponent<RecyclingScrollList>();
  EXPECT_NE(list_object->GetComponent<RectMask>(), nullptr);
  EXPECT_EQ(list->Axis(), ScrollAxis::Horizontal);
  EXPECT_EQ(list->Spacing(), 10);
  EXPECT_EQ(list->DefaultItemSize(), 90);
  EXPECT_FALSE(list->IsDragEnabled());
  ASSERT_NE(list->Content(), nullptr);
  EXPECT_EQ(list->Content(), &testing::Find<RectTransform>(*list_object, "Content"));
}

}  // namespace
}  // namespace platform
