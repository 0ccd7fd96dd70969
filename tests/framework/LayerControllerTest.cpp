/*
 * Pins down how layers order, open and close their screens. The fixture makes a stack layer for
 * popups and writes the added and closed events of the layers to a journal, which the watched
 * containers write to as well. Many tests place screens, close or destroy them and compare the
 * journal, so the order of callbacks is part of what they check. A default layer holds one screen
 * at a time, while a stack layer keeps covered ones hidden underneath.
 */
#include "ScreenTestScene.h"

#include "framework/CustomButton.h"
#include "framework/ui/DefaultLayerController.h"
#include "framework/ui/LayerContainerCloseButton.h"
#include "framework/ui/StackLayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/core/Log.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include <memory>

namespace escape {
namespace {

using testing::Journal;
using testing::RecordingContainer;

class LayerControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made before a screen is placed on it, because an existing layer keeps its controller and a
    // later request for another kind is turned down.
    scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>());
    scene.layers->ContentAddedEvent().AddListener([this](LayerControllerBase& controller, LayerContainer&) {
      journal.push_back("added on " + std::to_string(controller.Layer()));
    });
    scene.layers->ContentClosedEvent().AddListener([this](LayerControllerBase& controller) {
      journal.push_back("closed on " + std::to_string(controller.Layer()));
    });
  }

  RecordingContainer& Place(int layer, const std::string& name) {
    RecordingContainer& container = scene.Place(layer, name);
    // Watching starts after placement, so the container's own opening is not recorded, although
    // the layer's added event already is.
    container.Watch(journal, name);
    return container;
  }

  static platform::Image& FullScreenImage(LayerContainer& container) {
    auto* image = container.GetGameObject().AddComponent<platform::Image>();
    image->GetRectTransform()->StretchOverParent();
    return *image;
  }

  testing::ScreenTestScene scene;
  // Entries from layer events and watched containers in the order they happened, so one comparison
  // checks both what ran and when.
  Journal journal;
};

TEST_F(LayerControllerTest, LayersDrawAndTakeTapsInNumberOrderFromTheirCreation) {
  RecordingContainer& main = Place(MainLayer, "Main");
  RecordingContainer& game = Place(GameLayer, "Game");
  platform::Image& main_image = FullScreenImage(main);
  platform::Image& game_image = FullScreenImage(game);
  LayerController::LayerInfo& game_layer = scene.layers->GetLayerInfo(GameLayer);
  EXPECT_EQ(game_layer.Root->GetGameObject().Name(), "Layer:35(*)");
  EXPECT_EQ(game_layer.Root->GetGameObject().RenderLayer(), "UI");
  EXPECT_EQ(game_layer.Root->GetGameObject().Parent(), &scene.layers->GetGameObject());

  // The game layer came last, yet lies below.
  EXPECT_EQ(platform::UIRaycaster::Raycast(scene.engine, {540, 960}), &main_image);
  const auto order = platform::GraphicOrder::Collect(scene.engine);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], &game_image);
  EXPECT_EQ(order[1], &main_image);
  // Layer number 35 serves as the sorting order, below the main layer's 55, so the order of
  // creation does not decide what lies on top.
  const auto* game_canvas = game_layer.Root->GetGameObject().GetComponent<platform::Canvas>();
  ASSERT_NE(game_canvas, nullptr);
  EXPECT_TRUE(game_canvas->OverrideSorting());
  EXPECT_EQ(game_canvas->SortingOrder(), 35);
  scene.engine.Step(0.016);
  EXPECT_EQ(scene.layers->GetGameObject().Name(), "LayerManager");
  EXPECT_EQ(scene.layers->GetGameObject().Parent(), nullptr);
  EXPECT_TRUE(scene.layers->GetGameObject().SurvivesSceneChange());
  EXPECT_NE(scene.layers->RootCanvas(), nullptr);
}

TEST_F(LayerControllerTest, ADefaultLayerClosesItsScreenBeforeTheNextOneBecomesCurrent) {
  RecordingContainer& first = Place(MainLayer, "A");
  // Kept as a handle because the reference cannot be used once the step below has removed the
  // object.
  const auto first_handle = first.Handle();
  RecordingContainer& second = Place(MainLayer, "B");
  // Placing B closes A and reports that first; the second added entry comes last, when A has
  // already left the layer.
  EXPECT_EQ(journal, (Journal{"added on 55", "A closed", "closed on 55", "added on 55"}));
  LayerControllerBase* controller = scene.layers->GetLayerController(MainLayer);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->CurrentContainer(), &second);
  EXPECT_EQ(controller->ContentCount(), 1);
  EXPECT_EQ(second.Layer(), MainLayer);
  scene.engine.Step(0.016);
  EXPECT_FALSE(first_handle.IsAlive());

  second.Close();
  EXPECT_EQ(controller->ContentCount(), 0);
  EXPECT_EQ(controller->CurrentContainer(), nullptr);
  EXPECT_FALSE(scene.layers->IsLayerVisible(MainLayer));
}

TEST_F(LayerControllerTest, AStackLayerHidesTheTopForANewScreenAndShowsItAgainWhenThatCloses) {
  RecordingContainer& bottom = Place(PopupLayer, "A");
  RecordingContainer& top = Place(PopupLayer, "B");
  EXPECT_FALSE(bottom.GetGameObject().ActiveSelf());
  EXPECT_TRUE(top.GetGameObject().ActiveSelf());
  LayerControllerBase& stack = *scene.layers->GetLayerController(PopupLayer);
  EXPECT_EQ(stack.ContentCount(), 2);
  EXPECT_EQ(stack.CurrentContainer(), &top);

  // The screen below returns only after the closed event, so a listener to that event runs before
  // A is told that it is shown.
  top.Close();
  EXPECT_TRUE(bottom.GetGameObject().ActiveSelf());
  EXPECT_EQ(stack.CurrentContainer(), &bottom);
  // The journal starts after each placement.
  EXPECT_EQ(journal,
            (Journal{"added on 140", "A hidden", "added on 140", "B closed", "closed on 140", "A shown"}));
}

TEST_F(LayerControllerTest, ClosingACoveredScreenLeavesTheTopAlone) {
  RecordingContainer& bottom = Place(PopupLayer, "A");
  Place(PopupLayer, "B");
  journal.clear();
  // A leaves from under B with one closed event; B gets neither a hidden nor a shown call, as the
  // journal would list them.
  bottom.Close();
  EXPECT_EQ(journal, (Journal{"A closed", "closed on 140"}));
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 1);
}

TEST_F(LayerControllerTest, CloseAllClosesTheStackBottomFirstWithOneNotification) {
  Place(PopupLayer, "A");
  Place(PopupLayer, "B");
  Place(PopupLayer, "C");
  journal.clear();
  scene.layers->GetLayerController(PopupLayer)->CloseAll();
  // Going from the bottom up uncovers no screen on the way, hence no shown entries, and the layer
  // reports once instead of three times.
  EXPECT_EQ(journal, (Journal{"A closed", "B closed", "C closed", "closed on 140"}));
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
  scene.layers->GetLayerController(PopupLayer)->CloseAll();
  // Still the four entries from before: closing an empty layer notifies nobody.
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LayerControllerTest, AScreenDestroyedByOtherMeansDoesNotStrandTheOneBelow) {
  RecordingContainer& bottom = Place(PopupLayer, "A");
  RecordingContainer& top = Place(PopupLayer, "B");
  // Destroy goes past the controller, yet the count and the current screen are right even before
  // the next step. That A is active again is checked only after the step.
  top.GetGameObject().Destroy();
  LayerControllerBase& stack = *scene.layers->GetLayerController(PopupLayer);
  EXPECT_EQ(stack.ContentCount(), 1);
  EXPECT_EQ(stack.CurrentContainer(), &bottom);
  scene.engine.Step(0.016);
  EXPECT_TRUE(bottom.GetGameObject().ActiveSelf());

  journal.clear();
  stack.CloseCurrent();
  EXPECT_EQ(journal, (Journal{"A closed", "closed on 140"}));
  EXPECT_EQ(stack.ContentCount(), 0);
}

TEST_F(LayerControllerTest, ACoveredScreenDestroyedByOtherMeansLeavesThePile) {
  RecordingContainer& bottom = Place(PopupLayer, "A");
  RecordingContainer& top = Place(PopupLayer, "B");
  bottom.GetGameObject().Destroy();
  scene.engine.Step(0.016);
  LayerControllerBase& stack = *scene.layers->GetLayerController(PopupLayer);
  EXPECT_EQ(stack.ContentCount(), 1);
  journal.clear();
  // With A already gone, closing B uncovers nothing, so no shown entry follows.
  top.Close();
  EXPECT_EQ(journal, (Journal{"B closed", "closed on 140"}));
}

TEST_F(LayerControllerTest, ADestroyedCurrentScreenOfADefaultLayerCountsAsNone) {
  RecordingContainer& only = Place(MainLayer, "A");
  only.GetGameObject().Destroy();
  // The count drops as soon as destruction begins, without a step. Placing B then finds nothing to
  // close and adds just its own entry.
  EXPECT_EQ(scene.layers->GetLayerController(MainLayer)->ContentCount(), 0);
  journal.clear();
  Place(MainLayer, "B");
  EXPECT_EQ(journal, (Journal{"added on 55"}));
}

TEST_F(LayerControllerTest, AScreenWithoutItsLayerClosesItself) {
  platform::GameObject& object = scene.engine.CreateObject("Loose");
  auto* loose = object.AddComponent<RecordingContainer>();
  loose->Watch(journal, "Loose");
  // Layer 99 has no controller, so Close ends with the container's own object being destroyed; no
  // closed event is raised and no layer is created on the way.
  loose->SetLayer(99);
  loose->Close();
  EXPECT_EQ(journal, (Journal{"Loose closed"}));
  EXPECT_TRUE(object.IsDestroying());
  EXPECT_EQ(scene.layers->GetLayerController(99), nullptr);
}

TEST_F(LayerControllerTest, AnExistingLayerKeepsItsControllerAndSaysSoWhenAnotherKindIsAsked) {
  Place(MainLayer, "A");
  platform::ScopedLogCapture capture;
  LayerController::LayerInfo& again =
      scene.layers->CreateLayer(MainLayer, "Main", std::make_unique<StackLayerController>());
  EXPECT_NE(dynamic_cast<DefaultLayerController*>(again.Controller.get()), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                               "layer 55 already exists with another kind of controller"));
  scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>());
  // Asking for the kind that is already there adds no second warning.
  EXPECT_EQ(capture.Sink().Entries().size(), 1u);
  // A null controller is accepted, and the given name stands where an unnamed layer shows an
  // asterisk.
  EXPECT_EQ(scene.layers->CreateLayer(GuideLayer, "Guide", nullptr).Root->GetGameObject().Name(),
            "Layer:170(Guide)");
}

TEST_F(LayerControllerTest, HiddenLayersAndEmptyLayersAreNotVisible) {
  Place(MainLayer, "A");
  // Being visible takes two things: the layer holds a screen and has not been hidden.
  EXPECT_TRUE(scene.layers->IsLayerVisible(MainLayer));
  scene.layers->SetLayerVisible(MainLayer, false);
  EXPECT_FALSE(scene.layers->IsLayerVisible(MainLayer));
  scene.layers->SetLayerVisible(MainLayer, true);
  EXPECT_TRUE(scene.layers->IsLayerVisible(MainLayer));
  EXPECT_FALSE(scene.layers->IsLayerVisible(PopupLayer));
  scene.layers->SetLayerVisible(12, true);
  EXPECT_EQ(scene.layers->GetLayerController(12), nullptr);
}

TEST_F(LayerControllerTest, ACloseButtonRunsItsReactionsAndClosesItsScreen) {
  RecordingContainer& screen = Place(MainLayer, "A");
  FullScreenImage(screen);
  platform::GameObject& button = scene.engine.CreateObject("Close", &screen.GetGameObject());
  button.AddComponent<platform::Image>()->GetRectTransform()->SetSizeDelta({200, 200});
  button.AddComponent<CustomButton>();
  button.AddComponent<LayerContainerCloseButton>()->AddOnClose([this] { journal.push_back("reaction"); });
  scene.engine.Step(0.016);
  journal.clear();
  // The button lies over the full-screen image at this point and takes the tap. Its reaction runs
  // before the screen closes, so it still finds the screen open.
  scene.Tap({540, 960});
  EXPECT_EQ(journal, (Journal{"reaction", "A closed", "closed on 55"}));
}

}  // namespace
}  // namespace escape
