/*
 * Follows a dialog through its states, from placed over opening and open to closing and closed,
 * and checks input, mask, callbacks and layer membership on the way. Plain dialogs finish inside
 * the call, while a test animation with a set length keeps a dialog between states long enough to
 * look at it. Input is locked while a dialog animates and opens again before the open callback
 * runs. On closing, the callback runs while the dialog is still on its layer, and the removal
 * follows.
 */
#include "ScreenTestScene.h"

#include "framework/CustomButton.h"
#include "framework/ExtendAction.h"
#include "framework/ui/DialogAnimation.h"
#include "framework/ui/DialogBase.h"
#include "framework/ui/StackLayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/task/TaskAwaitables.h"

#include <gtest/gtest.h>

#include <memory>

namespace escape {
namespace {

using testing::Journal;

// Opens and closes over a fixed time, so that a test can watch the dialog while it animates.
class SlowDialogAnimation : public DialogAnimation {
 public:
  void Open(SafeCallback<> callback) override { Later(std::move(callback)); }
  void Close(SafeCallback<> callback) override { Later(std::move(callback)); }

  // Filled in under the name "seconds" that the fixture registers. The tests' timing fits a value
  // of about half a second: callbacks are still due at 0.45 and have run by 0.55.
  float seconds_ = 0;

 private:
  // The delayed call is tied to this animation as its target, so it goes away when the dialog is
  // destroyed and the callback is never run on a dead dialog.
  void Later(SafeCallback<> callback) {
    platform::TweenManager::Current()
        ->DelayedCall(seconds_, [callback] { ExtendAction::InvokeSafe(callback); })
        ->SetTarget(platform::TweenTarget::Of(*this));
  }
};

// Hosts a caller's task.
class TaskHost : public platform::Component {};

class DialogBaseTest : public ::testing::Test {
 protected:
  DialogBaseTest() {
    // Registration comes before any dialog is added, so that the type can be found by name when a
    // dialog that uses it is built.
    scene.registry.Register<SlowDialogAnimation>("SlowDialogAnimation")
        .Value("seconds", &SlowDialogAnimation::seconds_);
    scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>());
  }

  DialogBase& Add(std::string_view path) {
    DialogBase* dialog = UIManager::AddNode<DialogBase>(path, PopupLayer);
    EXPECT_NE(dialog, nullptr) << path;
    return *dialog;
  }

  // Both flags must be set for input to count as open, so a false result means that at least one
  // of them is off.
  static bool InputOpen(const DialogBase& dialog) {
    return testing::Live(dialog.CanvasGroup()).Interactable() &&
           testing::Live(dialog.CanvasGroup()).BlocksRaycasts();
  }

  SafeCallback<> Note(std::string text) {
    return SafeCallback<>([this, text = std::move(text)] { journal.push_back(text); });
  }

  testing::ScreenTestScene scene;
  Journal journal;
};

TEST_F(DialogBaseTest, APlacedDialogShowsAtOnceWithItsMaskAndInput) {
  DialogBase& dialog = Add("Dialogs/PlainDialog");
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Placed);
  ASSERT_NE(dialog.Mask(), nullptr);
  // The float literal is deliberate: 0.6f widened to double is about 0.60000002, which this strict
  // comparison would not accept as 0.6.
  EXPECT_DOUBLE_EQ(testing::Live(dialog.Mask()).Alpha(), 0.6f);
  EXPECT_EQ(testing::Live(dialog.Mask()).GetColor().r, 0);
  EXPECT_TRUE(testing::Live(dialog.Mask()).CatchesInput());
  ASSERT_NE(dialog.CanvasGroup(), nullptr);
  EXPECT_EQ(&testing::Live(dialog.CanvasGroup()).GetGameObject(), &dialog.Root()->Owner());
  EXPECT_TRUE(InputOpen(dialog));
  EXPECT_NE(dialog.GetDialogAnimation(), nullptr);
}

TEST_F(DialogBaseTest, WithoutAnAnimationOpenAndCloseFinishInTheCallWhileTheMaskFades) {
  DialogBase& dialog = Add("Dialogs/PlainDialog");
  bool input_open_in_callback = false;
  dialog.Open([&] { input_open_in_callback = InputOpen(dialog); });
  EXPECT_TRUE(input_open_in_callback);
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Open);
  // A placed dialog shows its mask at full strength, but Open starts the fade again from zero. It
  // runs on after the dialog is already open and ends between 0.15 and 0.35 seconds.
  EXPECT_DOUBLE_EQ(testing::Live(dialog.Mask()).Alpha(), 0);
  scene.Run(0.15);
  EXPECT_GT(testing::Live(dialog.Mask()).Alpha(), 0.3);
  EXPECT_LT(testing::Live(dialog.Mask()).Alpha(), 0.6);
  scene.Run(0.2);
  EXPECT_NEAR(testing::Live(dialog.Mask()).Alpha(), 0.6, 1e-6);

  // The start value of -1 cannot be a real count, so it would reveal a callback that never ran.
  int layer_count_in_callback = -1;
  dialog.Close(
      [&] { layer_count_in_callback = scene.layers->GetLayerController(PopupLayer)->ContentCount(); });
  EXPECT_EQ(layer_count_in_callback, 1);
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Closed);
}

TEST_F(DialogBaseTest, InputIsLockedExactlyWhileTheDialogAnimates) {
  DialogBase& dialog = Add("Dialogs/SlowDialog");
  dialog.Open(Note("opened"));
  EXPECT_FALSE(InputOpen(dialog));
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Opening);
  scene.Run(0.45);
  EXPECT_FALSE(InputOpen(dialog));
  EXPECT_TRUE(journal.empty());
  scene.Run(0.1);
  EXPECT_TRUE(InputOpen(dialog));
  EXPECT_EQ(journal, (Journal{"opened"}));

  // The handle is taken while the dialog is alive, because the reference must not be used once
  // closing has destroyed it.
  const auto handle = dialog.Handle();
  dialog.Close([&] {
    journal.push_back("closing, still on the layer: " +
                      std::to_string(scene.layers->GetLayerController(PopupLayer)->ContentCount()));
  });
  EXPECT_FALSE(InputOpen(dialog));
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Closing);
  scene.Run(0.2);
  EXPECT_GT(testing::Live(dialog.Mask()).Alpha(), 0);
  EXPECT_LT(testing::Live(dialog.Mask()).Alpha(), 0.9);
  scene.Run(0.25);
  EXPECT_EQ(journal.size(), 1u);
  // The mask has faded out before the close animation ends, while the callback is still
  // outstanding.
  EXPECT_DOUBLE_EQ(testing::Live(dialog.Mask()).Alpha(), 0);
  scene.Run(0.1);
  EXPECT_EQ(journal.back(), "closing, still on the layer: 1");
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(DialogBaseTest, ATapOnTheDimmedScreenGoesNowhereWhileTheDialogStands) {
  DialogBase& dialog = Add("Dialogs/SlowDialog");
  int taps = 0;
  auto* button = dialog.Root()->Owner().FindChild("Button")->GetComponent<CustomButton>();
  ASSERT_NE(button, nullptr);
  button->OnClick().AddListener([&](CustomButton&) { ++taps; });
  scene.engine.Step(0.016);
  dialog.Open();
  scene.Tap({540, 960});
  EXPECT_EQ(taps, 0);
  scene.Run(0.6);
  scene.Tap({540, 960});
  // One tap in total: the tap made during opening was dropped, not kept and delivered once input
  // opened.
  EXPECT_EQ(taps, 1);
}

// The two animations overlap. Opening would end at 0.5 seconds, and closing, begun at 0.2, ends at
// 0.7. The checks at 0.6 and 0.8 fall after each end, and the callbacks of the second Close and of
// the Open made during closing never run.
TEST_F(DialogBaseTest, CloseDuringTheOpenAnimationIsNotUndoneByItsEndAndASecondCloseIsIgnored) {
  DialogBase& dialog = Add("Dialogs/SlowDialog");
  dialog.Open(Note("opened"));
  scene.Run(0.2);
  dialog.Close(Note("closed"));
  dialog.Close(Note("closed twice"));
  dialog.Open(Note("reopened"));
  scene.Run(0.4);
  // The open animation ended: its callback ran, but input stays locked on the closing dialog.
  EXPECT_EQ(journal, (Journal{"opened"}));
  EXPECT_FALSE(InputOpen(dialog));
  scene.Run(0.2);
  EXPECT_EQ(journal, (Journal{"opened", "closed"}));
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
}

// The pending open callback is dropped too: a second later, well past the animation's length, the
// journal is still empty.
TEST_F(DialogBaseTest, ForceCloseLeavesAtOnceWithoutTheAnimationOrACallback) {
  DialogBase& dialog = Add("Dialogs/SlowDialog");
  dialog.Open(Note("opened"));
  dialog.ForceClose();
  EXPECT_EQ(dialog.GetState(), DialogBase::State::Closed);
  EXPECT_FALSE(InputOpen(dialog));
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
  scene.Run(1.0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DialogBaseTest, ADialogDestroyedWhileItAnimatesCallsNothingBack) {
  DialogBase& dialog = Add("Dialogs/SlowDialog");
  dialog.Open(Note("opened"));
  dialog.GetGameObject().Destroy();
  scene.Run(1.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(scene.tweens.ActiveCount(), 0);
}

TEST_F(DialogBaseTest, WaitCloseEndsOnceTheDialogSaysItIsClosedAndAFrameHasPassed) {
  DialogBase& closed = Add("Dialogs/AsyncClosedDialog");
  // The wait runs on an object of its own, so it does not depend on the dialog's object staying
  // alive.
  auto* host = scene.engine.CreateObject("Caller").AddComponent<TaskHost>();
  platform::TaskHandle waiting = host->StartTask(closed.WaitClose());
  // The dialog already reports itself closed, yet the task does not finish inside StartTask; it
  // needs frames to pass, and two are enough.
  EXPECT_TRUE(waiting.IsRunning());
  scene.engine.Step(0.016);
  scene.engine.Step(0.016);
  EXPECT_FALSE(waiting.IsRunning());

  DialogBase& open = Add("Dialogs/PlainDialog");
  platform::TaskHandle polling = host->StartTask(open.WaitClose());
  scene.Run(2.0);
  // A dialog that is merely placed is not closed, so the wait goes on for as long as nobody closes
  // it. ForceClose is enough to end it.
  EXPECT_TRUE(polling.IsRunning());
  open.ForceClose();
  scene.Run(0.2);
  EXPECT_FALSE(polling.IsRunning());
}

}  // namespace
}  // namespace escape
