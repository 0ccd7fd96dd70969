/*
 * The test opens the purchase dialogs on a test scene and checks the layers they appear on, the
 * text of the message box and the closing of the waiting dialog, both on request and by timeout.
 */
#include "meta/PurchaseDialogs.h"

#include <gtest/gtest.h>

#include "framework/ScreenTestScene.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

TEST(PurchaseDialogsTest, TheWaitingDialogOpensAndClosesAndAMessageBoxCarriesTheText) {
  testing::ScreenTestScene scene;
  // A layer without a controller counts as empty, so the check works whether or not the layer
  // exists.
  const auto count = [&scene](int layer) {
    const auto* controller = scene.layers->GetLayerController(layer);
    return controller != nullptr ? controller->ContentCount() : 0;
  };
  PurchaseDialogs dialogs;
  dialogs.OpenWaiting();
  EXPECT_EQ(count(WaitingLayer), 1);
  dialogs.CloseWaiting();
  scene.Run(0.1);
  EXPECT_EQ(count(WaitingLayer), 0);
  dialogs.ShowMessage("It failed.");
  ASSERT_EQ(count(PopupLayer), 1);
  const auto* box = scene.layers->GetLayerController(PopupLayer)->CurrentContainer();
  EXPECT_EQ(
      testing::Live(
          testing::Live(box->GetGameObject().FindChild("Panel/Description")).GetComponent<platform::Label>())
          .Text(),
      "It failed.");
  // Left open, the waiting dialog closes by itself after its 30 s.
  dialogs.OpenWaiting();
  // Both periods of the dialog must pass before it closes; the extra 0.2 s keeps the check clear
  // of the exact moment.
  scene.Run(PurchaseDialogs::kWaitingShowSeconds + PurchaseDialogs::kWaitingSeconds + 0.2, 0.1);
  EXPECT_EQ(count(WaitingLayer), 0);
}

}  // namespace
}  // namespace escape
