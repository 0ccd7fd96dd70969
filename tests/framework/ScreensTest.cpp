/*
 * Opens message boxes, waiting dialogs and tips through their static entry points on a scene with
 * an engine, layers and a simulated finger. Time passes only when a test steps the engine, so
 * moments just before and after a deadline can be checked exactly. Results are read from the
 * layers' content counts, the state of child objects, and a journal that callbacks write to. The
 * fixture prepares the popup and tip layers before the test body runs.
 */
#include "ScreenTestScene.h"

#include "framework/CustomButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/StackLayerController.h"
#include "framework/ui/TipPopView.h"
#include "framework/ui/TipView.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/WaitingDialog.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace escape {
namespace {

using testing::CentreOf;
using testing::Journal;

class ScreensTest : public ::testing::Test {
 protected:
  // The popup layer gets a stack controller so that a second box covers the first instead of
  // replacing it. The tip layer is created with a null controller argument and can still be asked
  // for its content.
  ScreensTest() {
    scene.layers->CreateLayer(PopupLayer, std::make_unique<StackLayerController>());
    scene.layers->CreateLayer(TipLayer, nullptr);
  }

  // A full-screen image on the main layer that counts the taps reaching it.
  int& TapCounterBelow() {
    testing::RecordingContainer& screen = scene.Place(MainLayer, "Home");
    auto* image = screen.GetGameObject().AddComponent<platform::Image>();
    image->GetRectTransform()->StretchOverParent();
    screen.GetGameObject().AddComponent<CustomButton>()->OnClick().AddListener(
        [this](CustomButton&) { ++taps_below_; });
    // Returns a reference to the member, so a test reads the current count from it after later
    // taps.
    return taps_below_;
  }

  static platform::GameObject& Child(const platform::Component& screen, std::string_view path) {
    platform::GameObject* child = screen.GetGameObject().FindChild(path);
    EXPECT_NE(child, nullptr) << path;
    return *child;
  }

  // The callback owns its text and copies it into the journal when it runs, so a second run would
  // show up as a second entry.
  SafeCallback<> Note(std::string text) {
    return SafeCallback<>([this, text = std::move(text)] { journal.push_back(text); });
  }

  testing::ScreenTestScene scene;
  Journal journal;
  int taps_below_ = 0;
};

TEST_F(ScreensTest, AOneButtonMessageBoxShowsOnlyOkAndAnswersTrue) {
  // Stays empty until the callback runs, which tells "not answered" apart from an answer of false.
  std::optional<bool> answer;
  MessageBox* box = MessageBox::Create("Language135", true,
                                       SafeCallback<bool>([&](bool confirmed) { answer = confirmed; }));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Layer(), PopupLayer);
  EXPECT_EQ(box->GetGameObject().Name(), "MessageBox");
  EXPECT_TRUE(Child(*box, "Panel/OkButton").ActiveSelf());
  EXPECT_FALSE(Child(*box, "Panel/ConfirmButton").ActiveSelf());
  EXPECT_FALSE(Child(*box, "Panel/CancelButton").ActiveSelf());
  EXPECT_EQ(Child(*box, "Panel/Description").GetComponent<platform::Label>()->Text(), "Language135");
  // No title was passed, so the box shows its default one.
  EXPECT_EQ(Child(*box, "Panel/Title").GetComponent<platform::Label>()->Text(), "Notice");
  // Shown at once: full mask, no open animation.
  EXPECT_NEAR(testing::Live(box->Mask()).Alpha(), 0.9, 1e-6);
  EXPECT_EQ(box->GetState(), DialogBase::State::Placed);

  scene.engine.Step(0.016);
  scene.Tap(CentreOf(Child(*box, "Panel/OkButton")));
  EXPECT_EQ(answer, true);
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
}

TEST_F(ScreensTest, ATwoButtonQuestionAnswersFalseOnCancelAndAnswersBeforeLeavingItsLayer) {
  // A count cannot be -1, so this value would reveal a callback that did not run.
  int count_at_answer = -1;
  std::optional<bool> answer;
  MessageBox* box = MessageBox::Create("Leave the level?", false, SafeCallback<bool>([&](bool confirmed) {
                                         answer = confirmed;
                                         count_at_answer =
                                             scene.layers->GetLayerController(PopupLayer)->ContentCount();
                                       }),
                                       true, "Language12");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(Child(*box, "Panel/OkButton").ActiveSelf());
  EXPECT_TRUE(Child(*box, "Panel/ConfirmButton").ActiveSelf());
  EXPECT_EQ(Child(*box, "Panel/Title").GetComponent<platform::Label>()->Text(), "Language12");
  scene.engine.Step(0.016);
  scene.Tap(CentreOf(Child(*box, "Panel/CancelButton")));
  EXPECT_EQ(answer, false);
  // The box was still on its layer when it answered. Code in the callback therefore sees a count
  // of 1, not 0.
  EXPECT_EQ(count_at_answer, 1);
}

TEST_F(ScreensTest, AMessageBoxWithoutACallbackClosesSilentlyAndBoxesStack) {
  MessageBox* first = MessageBox::Create("first", false);
  MessageBox* second = MessageBox::Create("second", false, {}, true);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The stack hides the covered box but keeps it; confirming the second one brings it back below.
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  scene.engine.Step(0.016);
  scene.Tap(CentreOf(Child(*second, "Panel/ConfirmButton")));
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(scene.layers->GetLayerController(PopupLayer)->ContentCount(), 1);
}

TEST_F(ScreensTest, TheWaitingDialogBlocksTapsAtOnceAndAppearsAfterItsShowTime) {
  int& taps_below = TapCounterBelow();
  scene.engine.Step(0.016);
  // The arguments are the destroy time of 3 seconds, the show time of 1 second and the end
  // callback.
  WaitingDialog* waiting = UIManager::OpenWaitingDialog(3, 1, Note("done"));
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->Layer(), WaitingLayer);
  platform::GameObject& panel = Child(*waiting, "Panel");
  platform::GameObject& spinner = Child(*waiting, "Panel/Spinner");
  // The mask is fully transparent at this point, yet the tap below must not get through it.
  EXPECT_DOUBLE_EQ(testing::Live(waiting->Mask()).Alpha(), 0);
  EXPECT_FALSE(panel.ActiveSelf());
  scene.Tap({540, 300});
  EXPECT_EQ(taps_below, 0);

  // Stops at 0.95 seconds, just short of the show time; the next 0.1 seconds carry it past 1.
  scene.Run(0.95);
  EXPECT_FALSE(waiting->IsCanShow());
  EXPECT_FALSE(spinner.ActiveSelf());
  scene.Run(0.1);
  EXPECT_TRUE(waiting->IsCanShow());
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(spinner.ActiveSelf());
  // The spinner turns clockwise as the player sees it, 100 degrees a second.
  const double before = spinner.GetTransform().LocalEulerAngles().z;
  scene.Run(0.5);
  double turned = before - spinner.GetTransform().LocalEulerAngles().z;
  // Brings the difference into 0 to 360 in case the angle wrapped: from 10 to 320 degrees gives
  // -310, which becomes 50. Half a second at 100 degrees a second is the same 50.
  turned = std::fmod(turned + 360.0, 360.0);
  EXPECT_NEAR(turned, 50, 1e-3);
  scene.Run(0.3);
  EXPECT_NEAR(testing::Live(waiting->Mask()).Alpha(), 0.5, 1e-6);

  // The handle is taken while the dialog lives, so its end can be checked later without touching a
  // dead pointer.
  const auto handle = waiting->Handle();
  // The destroy time counts from the moment of showing, so the end is due at 1 + 3 = 4 seconds.
  // This run reaches 3.85 and the next one 4.05.
  scene.Run(2.0);
  EXPECT_TRUE(journal.empty());
  scene.Run(0.2);
  EXPECT_EQ(journal, (Journal{"done"}));
  scene.engine.Step(0.016);
  EXPECT_FALSE(handle.IsAlive());
  scene.Tap({540, 300});
  EXPECT_EQ(taps_below, 1);
}

TEST_F(ScreensTest, TheWaitingDialogIsForgottenBeforeItsCallbackRuns) {
  // Starts as true so that the test fails if the callback does not run.
  bool still_remembered = true;
  UIManager::OpenWaitingDialog(0.5, 0, [&] {
    // Closing the remembered one would close nothing now.
    UIManager::CloseWaitingDialog();
    still_remembered = scene.layers->GetLayerController(WaitingLayer)->ContentCount() != 0;
  });
  scene.Run(0.6);
  EXPECT_FALSE(still_remembered);
}

TEST_F(ScreensTest, ShowWithoutADestroyTimeAppearsAtOnceAndStaysUntilClosed) {
  // A show time of 0 shows the dialog at once, and a destroy time of 0 sets no end, which is why
  // 30 seconds change nothing.
  WaitingDialog* waiting = UIManager::OpenWaitingDialog(0, 0, Note("done"));
  ASSERT_NE(waiting, nullptr);
  scene.engine.Step(0.016);
  EXPECT_TRUE(waiting->IsCanShow());
  scene.Run(30);
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->ContentCount(), 1);
  UIManager::CloseWaitingDialog();
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->ContentCount(), 0);
  scene.Run(1);
  // Closing by hand does not run the end callback, even after more time has passed.
  EXPECT_TRUE(journal.empty());
}

TEST_F(ScreensTest, ANegativeShowTimeKeepsTheDialogInvisibleButBlocking) {
  int& taps_below = TapCounterBelow();
  WaitingDialog* waiting = UIManager::OpenWaitingDialog(2, -1, Note("done"));
  ASSERT_NE(waiting, nullptr);
  scene.Run(1.5);
  EXPECT_FALSE(waiting->IsCanShow());
  EXPECT_DOUBLE_EQ(testing::Live(waiting->Mask()).Alpha(), 0);
  scene.Tap({540, 300});
  EXPECT_EQ(taps_below, 0);
  // With a negative show time the destroy time counts from the opening: 1.5 seconds is too early,
  // 2.1 is past the 2.
  scene.Run(0.6);
  EXPECT_EQ(journal, (Journal{"done"}));
}

TEST_F(ScreensTest, ASecondShowCancelsWhatTheFirstStillHadToDo) {
  WaitingDialog* waiting = UIManager::OpenWaitingDialog(1, 0.5, Note("first"));
  ASSERT_NE(waiting, nullptr);
  scene.Run(0.2);
  // The first call would have shown the dialog at 0.5 seconds and ended it at 1.5. The new one
  // shows it at 2.2 and sets no end, so at 1.7 seconds nothing may have happened yet.
  waiting->Show(0, 2, Note("second"));
  scene.Run(1.5);
  EXPECT_FALSE(waiting->IsCanShow());
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->ContentCount(), 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ScreensTest, AReplacementWaitingDialogIsNeverForgottenByTheOneItReplaced) {
  WaitingDialog* first = UIManager::OpenWaitingDialog(0.5, 0, Note("first"));
  scene.Run(0.45);
  ASSERT_NE(first, nullptr);
  // The replacement arrives in the frame whose tweens would have ended the first.
  WaitingDialog* second = UIManager::OpenWaitingDialog(0, 0, Note("second"));
  ASSERT_NE(second, nullptr);
  scene.Run(1.0);
  EXPECT_TRUE(journal.empty());
  // The first dialog's end at 0.5 seconds has passed, and the replacement is still on the layer.
  // The close below shows that it is also still the remembered one.
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->CurrentContainer(), second);
  UIManager::CloseWaitingDialog();
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->ContentCount(), 0);
}

TEST_F(ScreensTest, ClosingTheWaitingDialogWithNoneRememberedLeavesTheLayerAlone) {
  // The layer is made by hand because no waiting dialog is opened here. Closing must go by the
  // remembered dialog, not by whatever occupies the layer.
  scene.layers->CreateLayer(WaitingLayer, nullptr);
  platform::GameObject& object = scene.engine.CreateObject("Other");
  auto* other = object.AddComponent<testing::RecordingContainer>();
  scene.layers->LoadLayerContainer(WaitingLayer, *other);
  UIManager::CloseWaitingDialog();
  EXPECT_EQ(scene.layers->GetLayerController(WaitingLayer)->CurrentContainer(), other);
}

TEST_F(ScreensTest, TipsReplaceEachOtherAndEachClosesTwoSecondsAfterItsCreation) {
  TipView* first = TipView::Create("Language20");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Child(*first, "Panel/Text").GetComponent<platform::Label>()->Text(), "Language20");
  // The setters return the tip, so they can be chained.
  first->SetColor({1, 0, 0, 1}).SetFontSize(30);
  EXPECT_EQ(Child(*first, "Panel/Text").GetComponent<platform::Label>()->FontSize(), 30);
  const auto first_handle = first->Handle();
  scene.Run(1.0);
  TipView* second = TipView::Create("Language21");
  ASSERT_NE(second, nullptr);
  scene.engine.Step(0.016);
  EXPECT_FALSE(first_handle.IsAlive());
  // One timer is left, the second tip's; the replaced tip has taken its own along.
  EXPECT_EQ(TimerManager::Instance().PendingCount(), 1u);
  // The first tip's alert time passes without touching anything.
  scene.Run(1.5);
  EXPECT_EQ(scene.layers->GetLayerController(TipLayer)->CurrentContainer(), second);
  // The second tip was made at 1.0 second. It is about 1.5 seconds old before this run and 2.1
  // after it, just past its two seconds.
  scene.Run(0.6);
  EXPECT_EQ(scene.layers->GetLayerController(TipLayer)->ContentCount(), 0);
}

TEST_F(ScreensTest, ATipDestroyedByOtherMeansTakesItsAlertAlong) {
  TipView* tip = TipView::Create("Language20");
  ASSERT_NE(tip, nullptr);
  tip->GetGameObject().Destroy();
  scene.engine.Step(0.016);
  EXPECT_EQ(TimerManager::Instance().PendingCount(), 0u);
  // Runs beyond the two seconds at which the alert would have come, to show that nothing reaches
  // for the destroyed tip.
  scene.Run(3);
}

TEST_F(ScreensTest, ATipBubbleStandsAtItsPointAndATapClosesIt) {
  int& taps_below = TapCounterBelow();
  TipPopView* bubble = TipPopView::Create("Language30", {300, 700, 0}, true);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetGameObject().Name(), "TipPopViewRight");
  platform::GameObject& content = Child(*bubble, "Bubble");
  EXPECT_EQ(content.GetTransform().Position(), (platform::Vector3{300, 700, 0}));
  EXPECT_EQ(Child(*bubble, "Bubble/Text").GetComponent<platform::Label>()->Text(), "Language30");
  scene.engine.Step(0.016);
  // The tap lands far from the bubble's point. It still closes the bubble and is used up there, so
  // the screen below does not count it.
  scene.Tap({900, 200});
  EXPECT_EQ(taps_below, 0);
  EXPECT_EQ(scene.layers->GetLayerController(TipLayer)->ContentCount(), 0);
  // The last argument picks the template: true gave the one ending in Right, false gives the plain
  // one.
  EXPECT_EQ(TipPopView::Create("Language30", {300, 700, 0}, false)->GetGameObject().Name(), "TipPopView");
}

}  // namespace
}  // namespace escape
