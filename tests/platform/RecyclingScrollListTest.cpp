/*
 * Exercises a scrolling list that keeps view holders for a few rows and reuses them for others.
 * The list asks the adapter for sizes, for new holders and whether an old holder suits an item,
 * and the adapter counts what it is asked to do so the tests can judge the reuse. Positions are
 * distances from the start of the list, set directly, by scrolling over time, or by pointer events
 * that go through the input queue and an engine step.
 */
#include "WidgetTestScene.h"
#include "platform/ui/IScrollListAdapter.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/TouchArea.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Rows of two kinds: every third item is tall (150), the others take the list's default.
class RowHolder : public ViewsHolder {
 public:
  RowHolder(GameObject& root, bool is_tall) : ViewsHolder(root), tall(is_tall) {}
  // Fixed when the row is created, so a holder suits only items of the same kind.
  bool tall;
  std::vector<int> shown;
};

class ClickCounter : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

class RowAdapter : public Component, public IScrollListAdapter {
 public:
  static bool IsTall(int index) { return index % 3 == 0; }

  // The touch area gives the row something for a pointer to hit, and the click counter on the same
  // object shows whether a drag was mistaken for a click.
  std::unique_ptr<ViewsHolder> CreateViewsHolder(int index, GameObject& content) override {
    ++created;
    GameObject& row = GetEngine().CreateObject("Row", &content);
    row.AddComponent<TouchArea>();
    row.AddComponent<ClickCounter>();
    return std::make_unique<RowHolder>(row, IsTall(index));
  }
  void UpdateViewsHolder(ViewsHolder& holder) override {
    // The cast relies on CreateViewsHolder() making nothing but RowHolder objects.
    auto& row = static_cast<RowHolder&>(holder);
    // Goes up when a holder was reused for an item of the other kind, which IsRecyclable() is
    // there to prevent.
    mismatched += row.tall != IsTall(row.ItemIndex()) ? 1 : 0;
    row.shown.push_back(row.ItemIndex());
  }
  bool IsRecyclable(const ViewsHolder& holder, int index, double) override {
    return static_cast<const RowHolder&>(holder).tall == IsTall(index);
  }
  // A size of 0 asks for the list's default, which is 100 unless a test changes it.
  double ItemSize(int index) override { return IsTall(index) ? tall_size : 0; }

  double tall_size = 150;
  int created = 0;
  int mismatched = 0;
};

// A 300 x 300 viewport at [100, 400) x [100, 400), rows 10 apart.
class RecyclingScrollListTest : public ::testing::Test {
 protected:
  RecyclingScrollListTest() : input(scene.engine) {
    GameObject& layer = scene.AddLayer("Layer", 10);
    GameObject& viewport = scene.AddImage(layer, "List", {100, 100, 300, 300}).GetGameObject();
    viewport.AddComponent<RectMask>();
    list = viewport.AddComponent<RecyclingScrollList>();
    list->SetSpacing(10);
    adapter = viewport.AddComponent<RowAdapter>();
    list->SetAdapter(*adapter, *adapter);
  }

  std::vector<int> Visible() const {
    std::vector<int> indices;
    for (const ViewsHolder* holder : list->VisibleHolders()) {
      indices.push_back(holder->ItemIndex());
    }
    return indices;
  }

  // Queues a whole gesture and handles it in one step of zero seconds, so no timed scrolling mixes
  // in. A drag of 120 in 6 steps moves 20 at a time; the cast to double keeps i / steps from being
  // cut to 0.
  void Drag(Vector2 from, Vector2 by, int steps) {
    input.Enqueue(PointerEventKind::Down, from);
    for (int i = 1; i <= steps; ++i) {
      input.Enqueue(PointerEventKind::Move, from + by * (static_cast<double>(i) / steps));
    }
    input.Enqueue(PointerEventKind::Up, from + by);
    scene.engine.Step(0.0);
  }

  testing::UiTestScene scene;
  PointerInput input;
  RecyclingScrollList* list = nullptr;
  RowAdapter* adapter = nullptr;
};

TEST_F(RecyclingScrollListTest, RowsFollowTheirHeightsAndAreReusedOnlyForTheirKind) {
  list->ResetItems(30);
  // 0: 0-150, 1: 160-260, 2: 270-370, 3: 380-530 ...
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(list->Row(3).start, 380);
  // Of 30 rows, 10 are tall and 20 have the default size, with 29 gaps between them: 1500 + 2000 +
  // 290 = 3790. The last position is one viewport less, 3490.
  EXPECT_DOUBLE_EQ(list->Row(29).End(), 10 * 150 + 20 * 100 + 29 * 10);
  EXPECT_DOUBLE_EQ(list->MaxPosition(), list->Row(29).End() - 300);
  ViewsHolder* second = list->GetViewsHolder(1);
  ASSERT_NE(second, nullptr);
  const auto top = testing::Find<RectTransform>(testing::Find(*second->Root(), ""), "").WorldCorners()[1];
  // y points up and the viewport's top edge is at 400, so a row starting 160 into the list has its
  // top at 240.
  EXPECT_DOUBLE_EQ(top.y, 400 - 160);

  for (double position = 0; position <= list->MaxPosition(); position += 37) {
    list->SetPosition(position);
  }
  EXPECT_EQ(adapter->mismatched, 0);
  EXPECT_LE(adapter->created, 8);
  // No holder was thrown away on the way: the few that were created are all still kept.
  EXPECT_EQ(list->HolderCount(), adapter->created);

  // The list was near its end. The two remaining rows take 260 of the 300 available, so the
  // position has to return to 0.
  list->ResetItems(2);
  EXPECT_DOUBLE_EQ(list->Position(), 0);
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1}));
}

TEST_F(RecyclingScrollListTest, ScrollToPlacesTheItemAtOnceOrOverTheDuration) {
  list->ResetItems(30);
  list->ScrollTo(3);
  EXPECT_DOUBLE_EQ(list->Position(), 380);
  list->ScrollTo(29);
  // Row 29 starts at 3690, beyond the last position, so the scroll stops at that limit.
  EXPECT_DOUBLE_EQ(list->Position(), list->MaxPosition());
  list->ScrollTo(4, 0.5, 0.5);
  // Item 4 starts at 540 and is 100 high. Its middle at 590 is put on the viewport's middle, 150
  // down, which gives 440.
  EXPECT_DOUBLE_EQ(list->Position(), 540 + 50 - 150);

  int arrived = 0;
  list->SmoothScrollTo(0, 0.5, 0, 0, [&] { ++arrived; });
  scene.engine.Step(0.25);
  EXPECT_GT(list->Position(), 0);
  EXPECT_LT(list->Position(), 440);
  scene.engine.Step(0.25);
  EXPECT_DOUBLE_EQ(list->Position(), 0);
  // A step after the arrival makes sure the callback does not run a second time.
  scene.engine.Step(0.25);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(list->IsScrolling());
}

TEST_F(RecyclingScrollListTest, PagesWrapAroundAndTheCentreItemIsHeard) {
  list->SetAxis(ScrollAxis::Horizontal);
  list->SetSpacing(0);
  list->SetDefaultItemSize(300);
  // Size 0 makes every third item use the default too, so all pages are 300 wide.
  adapter->tall_size = 0;
  std::vector<int> heard;
  list->AddCenterItemChanged([&](int index) { heard.push_back(index); });
  struct Step {
    int offset;
    int centre;
  };
  // Five pages, each one viewport wide.
  list->ResetItems(5);
  scene.engine.Step(0.0);
  ASSERT_EQ(list->CenterItemIndex(), 0);
  // The indices wrap over five pages: 0 + 1 = 1, 1 - 2 becomes 4, 4 + 1 becomes 0, and 0 + 3 = 3.
  // Eight frames of 0.1 seconds outlast the scroll of 0.7.
  for (const Step step : {Step{1, 1}, Step{-2, 4}, Step{1, 0}, Step{3, 3}}) {
    list->ScrollToNextPage(step.offset, 0.7);
    for (int frame = 0; frame < 8; ++frame) {
      scene.engine.Step(0.1);
    }
    EXPECT_EQ(list->CenterItemIndex(), step.centre) << step.offset;
  }
  // The first item reported is the one centred at the start, before any page change.
  EXPECT_EQ(heard.front(), 0);
  EXPECT_EQ(heard.back(), 3);
}

TEST_F(RecyclingScrollListTest, PointerDragScrollsWithoutClickingTheRowUnlessDraggingIsOff) {
  list->ResetItems(30);
  scene.engine.Step(0.0);
  Drag({200, 200}, {0, 120}, 6);
  // Dragging up by 120 moves the content with the pointer, and so the list forward by the same
  // amount.
  EXPECT_DOUBLE_EQ(list->Position(), 120);
  EXPECT_FALSE(list->IsDragging());
  for (const ViewsHolder* row : list->VisibleHolders()) {
    EXPECT_EQ(testing::Find<ClickCounter>(testing::Find(*row->Root(), ""), "").clicks, 0);
  }

  list->SetDragEnabled(false);
  Drag({200, 200}, {0, -100}, 4);
  EXPECT_DOUBLE_EQ(list->Position(), 120);

  list->SetDragEnabled(true);
  list->SmoothScrollTo(10, 1.0);
  scene.engine.Step(0.1);
  // Pulling down this far would lead well before the start, so the position is held at 0. The full
  // second stepped afterwards shows that the interrupted scroll does not resume.
  Drag({200, 200}, {0, -1000}, 4);
  EXPECT_DOUBLE_EQ(list->Position(), 0) << "a drag stops the smooth scroll and stays inside the list";
  scene.engine.Step(1.0);
  EXPECT_DOUBLE_EQ(list->Position(), 0);
}

}  // namespace
}  // namespace platform
