/*
 * Checks three parts of the home screen: the side column of buttons, the pop-up queue and the
 * bottom bar. The column is made from a fixture template at a given screen size and then judged by
 * its rows, its width and which buttons count as visible. That visibility is a flag on the
 * button's child component, apart from whether its object is active.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScene.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "startup/home/PopUpManager.h"
#include "startup/home/SceneMainSideButtonBox.h"
#include "startup/home/SceneMainSideButtonChild.h"

namespace escape {
namespace {

class HomeColumnTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.BootHome()); }

  SceneMainSideButtonBox& MakeColumn(int width, int height) {
    // Set before the column is made and initialised, as its row count depends on the screen size.
    home.engine.GetDevice().SetScreenSize(width, height);
    platform::GameObject& column = testing::Required(fixtures.Instantiate("Home/Column", nullptr));
    auto& box = testing::Required(column.GetComponent<SceneMainSideButtonBox>());
    box.Init();
    return box;
  }
  static platform::GameObject& Button(SceneMainSideButtonBox& box, const char* name) {
    return testing::Required(box.GetGameObject().FindChild(std::string("Buttons/") + name));
  }
  static bool Visually(SceneMainSideButtonBox& box, const char* name) {
    return testing::Required(Button(box, name).GetComponent<SceneMainSideButtonChild>()).IsVisually();
  }
  static bool ArrowShown(SceneMainSideButtonBox& box) {
    return testing::Required(box.GetGameObject().FindChild("Arrow")).ActiveSelf();
  }

  testing::HomeScene home;
  // The instantiator takes both the scene's engine and these resources, so the three are declared
  // in this order.
  platform::Resources fixture_resources{std::string(ESCAPE_FIXTURES_DIR) + "/resources"};
  platform::TemplateInstantiator fixtures{home.engine, fixture_resources, home.registry};
};

TEST_F(HomeColumnTest, LongScreensShowOneRowMore) {
  struct Case {
    int width;
    int height;
    int rows;
  };
  // 2160 by 1080, twice as high as wide, gives a seventh row, while 2100 still gives six.
  for (const Case c : {Case{1080, 2160, 7}, Case{1080, 2100, 6}, Case{1080, 1920, 6}}) {
    SceneMainSideButtonBox& box = MakeColumn(c.width, c.height);
    EXPECT_EQ(box.RowCount(), c.rows) << c.height;
    const auto& rect = testing::Required(box.GetGameObject().GetComponent<platform::RectTransform>());
    // Each row takes 130, with 10 between rows and 20 on top: seven rows give 60 + 20 + 910 = 990,
    // six give 50 + 20 + 780 = 850.
    EXPECT_DOUBLE_EQ(rect.SizeDelta().y, 10.0 * (c.rows - 1) + 20 + 130.0 * c.rows) << c.height;
    EXPECT_DOUBLE_EQ(rect.SizeDelta().x, 150.0);
  }
}

TEST_F(HomeColumnTest, ASeventhButtonHidesUntilTheColumnIsExtendedAndAnOutsidePressCollapsesIt) {
  SceneMainSideButtonBox& box = MakeColumn(1080, 1920);
  EXPECT_FALSE(ArrowShown(box));
  EXPECT_TRUE(Visually(box, "B6"));
  EXPECT_FALSE(Visually(box, "B7"));

  // Activating the button is enough for the arrow to appear, with no call on the box in between.
  Button(box, "B7").SetActive(true);
  EXPECT_TRUE(ArrowShown(box));
  EXPECT_TRUE(testing::Required(box.GetGameObject().GetComponent<platform::Image>()).IsEnabled());
  EXPECT_FALSE(Visually(box, "B7"));

  box.SwitchExtend();
  EXPECT_TRUE(box.IsExtend());
  EXPECT_TRUE(Visually(box, "B7"));
  const auto& rect = testing::Required(box.GetGameObject().GetComponent<platform::RectTransform>());
  EXPECT_DOUBLE_EQ(rect.SizeDelta().x, 285.0);
  // A negative x scale mirrors the arrow while the column is extended.
  EXPECT_LT(testing::Required(box.GetGameObject().FindChild("Arrow")).GetTransform().LocalScale().x, 0.0);

  box.OnOutsidePress(&Button(box, "B3"));
  EXPECT_TRUE(box.IsExtend()) << "a press on one of its buttons keeps it open";
  box.OnOutsidePress(box.GetGameObject().FindChild("Arrow"));
  EXPECT_TRUE(box.IsExtend()) << "the arrow handles its own taps";
  // Null is a press that hit no object, which counts as outside.
  box.OnOutsidePress(nullptr);
  EXPECT_FALSE(box.IsExtend());
  EXPECT_FALSE(Visually(box, "B7"));
  EXPECT_DOUBLE_EQ(rect.SizeDelta().x, 150.0);
}

TEST_F(HomeColumnTest, AnyPressOfThePointerReachesAnEnabledColumn) {
  platform::PointerInput pointer(home.engine);
  SceneMainSideButtonBox& box = MakeColumn(1080, 1920);
  Button(box, "B7").SetActive(true);
  const auto press_far_away = [&] {
    // Down and up are only queued here; the frames that follow deliver them.
    pointer.Enqueue(platform::PointerEventKind::Down, {1, 1});
    pointer.Enqueue(platform::PointerEventKind::Up, {1, 1});
    home.engine.Step(1.0 / 60.0);
    home.engine.Step(1.0 / 60.0);
  };
  box.SwitchExtend();
  press_far_away();
  EXPECT_FALSE(box.IsExtend());

  // The column is extended, hidden and shown again; it would be collapsed at the end if the press
  // had reached it.
  box.SwitchExtend();
  box.GetGameObject().SetActive(false);
  press_far_away();
  box.GetGameObject().SetActive(true);
  EXPECT_TRUE(box.IsExtend()) << "a hidden column hears no press";
}

TEST(PopUpManagerTest, QueuesEachCreatorOnceAndPopsInOrder) {
  testing::HomeScene home;
  ASSERT_TRUE(home.BootHome());
  PopUpManager& queue = PopUpManager::Instance();
  std::vector<std::string> opened;
  auto first = std::make_shared<std::function<void()>>([&] { opened.push_back("first"); });
  auto second = std::make_shared<std::function<void()>>([&] { opened.push_back("second"); });
  platform::ScopedLogCapture log;
  queue.Push(false, MainSceneEntranceType::PigBank, second, false);
  // Pushed second, with both flags true, yet popped before PigBank, which was pushed with both
  // false.
  queue.Push(true, MainSceneEntranceType::HomeBattlePass, first, true);
  queue.Push(false, MainSceneEntranceType::PigBank, second, false);
  // A null creator is refused with the same "repeat add" line as a duplicate, so the count stays
  // at two.
  queue.Push(false, MainSceneEntranceType::Gift, nullptr, false);
  EXPECT_TRUE(log.Contains("PopUpManager repeat add:PigBank"));
  EXPECT_TRUE(log.Contains("PopUpManager repeat add:Gift"));
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_TRUE(queue.IsContains(second));
  EXPECT_TRUE(queue.Pop());
  home.Run(1.1);
  EXPECT_TRUE(log.Contains("PopUpManager now guide type: HomeBattlePass"));
  EXPECT_TRUE(queue.Pop());
  EXPECT_FALSE(queue.Pop());
  EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));
  queue.Push(false, MainSceneEntranceType::PigBank, second, false);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0u);
}

TEST(SceneMainBottomBgAdaptTest, TheBottomBarReachesIntoTheBottomInset) {
  for (const double inset : {0.0, 60.0}) {
    testing::HomeScene home;
    // The safe area starts at y = inset, which leaves a strip of that height below it, and is set
    // before the boot.
    home.engine.GetDevice().SetSafeArea({0, inset, 1080, 1920 - inset});
    ASSERT_TRUE(home.BootHome());
    const auto& bar = testing::Required(testing::Required(home.Shell().GetGameObject().FindChild("BottomBar"))
                                            .GetComponent<platform::RectTransform>());
    // The inset in canvas units, as every safe-area fit measures it.
    const double grown = inset * UIManager::CanvasSize().y / 1920;
    EXPECT_DOUBLE_EQ(bar.SizeDelta().y, 200 + grown);
    // The bar grows downwards: with 60 canvas units of growth it is 260 high and centred at 70, so
    // its top stays at 70 + 130 = 200, as it was at 100 + 100.
    EXPECT_DOUBLE_EQ(bar.AnchoredPosition().y, 100 - grown / 2);
  }
}

}  // namespace
}  // namespace escape
