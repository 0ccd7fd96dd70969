/*
 * Plays the animations of several dialog templates and samples the panel's position, scale and
 * alpha at chosen times. Dialogs are added to a popup stack layer, then opened or closed with
 * callbacks that write to a journal. The samples on either side of an expected end pin down when
 * the callback runs, and the layer count in its text shows that the dialog has not yet been
 * removed at that moment.
 */
#include "ScreenTestScene.h"

#include "framework/ui/DialogBase.h"
#include "framework/ui/StackLayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/recorders/Animator.h"

#include <gtest/gtest.h>

#include <memory>

namespace escape {
namespace {

using testing::Journal;
using testing::Live;

class DialogAnimationTest : public ::testing::Test {
 protected:
  DialogAnimationTest() { scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>()); }

  DialogBase& Add(std::string_view path) { return Live(UIManager::AddNode<DialogBase>(path, PopupLayer)); }

  static double PanelY(const DialogBase& dialog) { return Live(dialog.Root()).LocalPosition().y; }
  static double PanelAlpha(const DialogBase& dialog) { return Live(dialog.CanvasGroup()).Alpha(); }

  // The count is read when the callback runs, not when it is made. "closed on layer 1" followed by
  // an empty layer therefore proves that the callback comes before the removal.
  SafeCallback<> Note(std::string text) {
    return SafeCallback<>([this, text = std::move(text)] {
      journal.push_back(text + " on layer " +
                        std::to_string(scene.layers->GetLayerController(PopupLayer)->ContentCount()));
    });
  }

  int OnLayer() const { return scene.layers->GetLayerController(PopupLayer)->ContentCount(); }

  testing::ScreenTestScene scene;
  Journal journal;
};

TEST_F(DialogAnimationTest, UpDownDropsInFromAboveAndLeavesUpwards) {
  DialogBase& dialog = Add("Dialogs/AnimatedDialog");
  dialog.Open(Note("opened"));
  EXPECT_DOUBLE_EQ(PanelY(dialog), 300);
  scene.Run(0.2, 0.02);
  // The drop from 300 overshoots the resting height of 100 by 10 before it settles. Closing dips
  // to the same 90 first and then leaves.
  EXPECT_NEAR(PanelY(dialog), 90, 0.05);
  EXPECT_NEAR(PanelAlpha(dialog), 1, 1e-6);
  EXPECT_TRUE(journal.empty());
  scene.Run(0.12, 0.02);
  EXPECT_DOUBLE_EQ(PanelY(dialog), 100);
  EXPECT_EQ(journal, (Journal{"opened on layer 1"}));
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Open);

  dialog.Close(Note("closed"));
  scene.Run(0.1, 0.02);
  EXPECT_NEAR(PanelY(dialog), 90, 0.05);
  scene.Run(0.22, 0.02);
  EXPECT_EQ(journal.back(), "closed on layer 1");
  EXPECT_EQ(OnLayer(), 0);
}

// Opening has no animation, so its callback runs inside the call. Closing lifts the panel from 100
// to 110, then drops it while it fades, and ends between 0.18 and 0.22 seconds.
TEST_F(DialogAnimationTest, StopDownOpensAtOnceAndDropsOutOnClosing) {
  DialogBase& dialog = Add("Dialogs/StopDownDialog");
  dialog.Open(Note("opened"));
  EXPECT_EQ(journal, (Journal{"opened on layer 1"}));
  dialog.Close(Note("closed"));
  scene.Run(0.1, 0.02);
  EXPECT_NEAR(PanelY(dialog), 110, 0.05);
  EXPECT_EQ(journal.size(), 1u);
  scene.Run(0.08, 0.02);
  EXPECT_LT(PanelY(dialog), -50);
  EXPECT_LT(PanelAlpha(dialog), 0.3);
  EXPECT_EQ(journal.size(), 1u);
  scene.Run(0.04, 0.02);
  EXPECT_EQ(journal.back(), "closed on layer 1");
}

TEST_F(DialogAnimationTest, GradualChangeFadesThePanel) {
  DialogBase& dialog = Add("Dialogs/FadingDialog");
  // A dialog can be closed straight from its placed state, without having been opened.
  dialog.Close(Note("closed"));
  scene.Run(0.1, 0.02);
  EXPECT_GT(PanelAlpha(dialog), 0);
  EXPECT_TRUE(journal.empty());
  scene.Run(0.12, 0.02);
  EXPECT_EQ(journal, (Journal{"closed on layer 1"}));
}

// Nobody calls Close here: the toast closes itself and runs the callback given to Open at the very
// end. It unfolds within 0.1 seconds, still rests at 1.1, has risen past 250 at 1.55 and is gone
// by 1.65.
TEST_F(DialogAnimationTest, AToastUnfoldsStaysRisesAndClosesWithTheOpenCallback) {
  DialogBase& dialog = Add("Dialogs/ToastDialog");
  EXPECT_DOUBLE_EQ(Live(dialog.Root()).LocalScale().y, 0);
  dialog.Open(Note("toast done"));
  scene.Run(0.1, 0.02);
  EXPECT_NEAR(Live(dialog.Root()).LocalScale().y, 1, 1e-6);
  scene.Run(1.0, 0.02);
  EXPECT_NEAR(PanelY(dialog), 100, 1e-6);
  scene.Run(0.45, 0.02);
  EXPECT_GT(PanelY(dialog), 250);
  EXPECT_TRUE(journal.empty());
  scene.Run(0.1, 0.02);
  EXPECT_EQ(journal, (Journal{"toast done on layer 1"}));
  EXPECT_EQ(OnLayer(), 0);
}

TEST_F(DialogAnimationTest, AClipAnimationWaitsForItsClipAndAStateWithoutOneForTheNextUpdate) {
  DialogBase& dialog = Add("Dialogs/ClipDialog");
  const platform::Animator& animator = Live(dialog.GetGameObject().GetComponent<platform::Animator>());
  dialog.Open(Note("opened"));
  EXPECT_EQ(animator.CurrentState(), "Open");
  scene.Run(0.38, 0.02);
  EXPECT_TRUE(journal.empty());
  scene.Run(0.04, 0.02);
  EXPECT_EQ(journal, (Journal{"opened on layer 1"}));
  dialog.Close(Note("closed"));
  EXPECT_EQ(animator.CurrentState(), "Close");
  // The closing state has no clip to wait for, but the callback still does not run inside the
  // call; it comes with the next frame.
  EXPECT_EQ(journal.size(), 1u);
  scene.engine.Step(0.016);
  EXPECT_EQ(journal.back(), "closed on layer 1");
}

TEST_F(DialogAnimationTest, ADialogDestroyedMidAnimationTakesItsTweensAlong) {
  DialogBase& dialog = Add("Dialogs/AnimatedDialog");
  dialog.Open(Note("opened"));
  scene.Run(0.1);
  dialog.GetGameObject().Destroy();
  scene.engine.Step(0.016);
  // A tween that outlived the dialog would go on writing to a destroyed panel, so none may remain
  // after the destruction.
  EXPECT_EQ(scene.tweens.ActiveCount(), 0);
  scene.Run(1);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace escape
