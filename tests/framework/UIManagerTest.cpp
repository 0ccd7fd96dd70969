/*
 * Drives the static UIManager calls against a ScreenTestScene that the fixture builds anew for
 * every test. The calls take no scene, so each test checks their effect through return values,
 * captured log lines and scene.layers. Covered are loading nodes into layers, counting pop-ups,
 * and the canvas size and scale values.
 */
#include "ScreenTestScene.h"

#include "framework/ui/DialogBase.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/StackLayerController.h"
#include "framework/ui/TipView.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace escape {
namespace {

class UIManagerTest : public ::testing::Test {
 protected:
  testing::ScreenTestScene scene;
};

TEST_F(UIManagerTest, AddNodeLogsAMissingTemplateAndFallsBackForAnotherType) {
  platform::ScopedLogCapture capture;
  EXPECT_EQ(UIManager::AddNode<MessageBox>("Prefabs/Nothing", PopupLayer), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "AddNode Error: Prefabs/Nothing"));
  // The failed load still left the layer behind, made on demand with one screen.
  ASSERT_NE(scene.layers->GetLayerController(PopupLayer), nullptr);

  // The template exists, as the DialogBase call below shows, but it yields no TipView. The refusal
  // is logged with the layer given as a number.
  TipView* tip = UIManager::AddNode<TipView>("Prefabs/MessageBox", MainLayer);
  EXPECT_EQ(tip, nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "AddNode Error: Prefabs/MessageBox layer:55"));
  DialogBase* dialog = UIManager::AddNode<DialogBase>("Prefabs/MessageBox", MainLayer);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetGameObject().Parent(), &scene.layers->GetLayerInfo(MainLayer).Root->GetGameObject());
}

TEST_F(UIManagerTest, LoadSceneRunsItsCallbackAndGivesTheObject) {
  int calls = 0;
  platform::GameObject* object = UIManager::LoadScene("Prefabs/TipView", MainLayer, [&] { ++calls; });
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "TipView");
  // A failed load runs its callback too, and no frame is needed: one success and one failure make
  // 2 calls.
  EXPECT_EQ(UIManager::LoadScene("Prefabs/Nothing", MainLayer, [&] { ++calls; }), nullptr);
  EXPECT_EQ(calls, 2);
}

TEST_F(UIManagerTest, PopCountAddsThePopUpLayersAndCountsMissingOnesAsNone) {
  EXPECT_EQ(UIManager::GetPopCount(), 0);
  // The stack controller goes in before the first box, because a layer made on demand holds one
  // screen and both boxes are meant to count.
  scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>());
  MessageBox::Create("a", false);
  MessageBox::Create("b", false);
  UIManager::AddNode<DialogBase>("Prefabs/MessageBox", GuideLayer);
  TipView::Create("tip");
  // Two message boxes and the guide layer's dialog make 3; the tip adds nothing.
  EXPECT_EQ(UIManager::GetPopCount(), 3);
}

TEST_F(UIManagerTest, BasicValuesCompareTheCanvasWithTheReferenceResolution) {
  scene.engine.GetDevice().SetScreenSize(1440, 2960);
  scene.engine.Step(0.016);
  UIManager::UpdateBasicValues(scene.layers->GetTransform());
  // Matching the width: the canvas keeps 1080 units across and grows in height.
  EXPECT_NEAR(UIManager::CanvasSize().x, 1080, 1e-6);
  // 1440 pixels over 1080 units is 4/3 of a pixel per unit, so 2960 pixels become 2220 units. The
  // Y scale is then 2220 / 1920 = 1.15625.
  EXPECT_NEAR(UIManager::CanvasSize().y, 2220, 1e-6);
  EXPECT_FLOAT_EQ(UIManager::Scale().X, 1.0f);
  EXPECT_FLOAT_EQ(UIManager::Scale().Y, 2220.0f / 1920.0f);
  EXPECT_FLOAT_EQ(UIManager::Scale().Min, 1.0f);
  EXPECT_FLOAT_EQ(UIManager::Scale().Max, 2220.0f / 1920.0f);
}

TEST_F(UIManagerTest, ALongScreenIsMoreThanOnePointNineTimesAsHighAsWide) {
  struct Case {
    int width;
    int height;
    bool is_long;
  };
  // The limit itself does not count as long: 1900 / 1000 is exactly 1.9 and gives false, while
  // 1901 / 1000 gives true.
  for (const Case& c :
       {Case{1080, 1920, false}, Case{1000, 1900, false}, Case{1000, 1901, true}, Case{1440, 3200, true}}) {
    // Neither a frame nor UpdateBasicValues runs before the check, so the answer has to follow the
    // device's size at once.
    scene.engine.GetDevice().SetScreenSize(c.width, c.height);
    EXPECT_EQ(UIManager::IsLongScreen(), c.is_long) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace escape
