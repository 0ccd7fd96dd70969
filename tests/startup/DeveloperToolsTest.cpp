/*
 * Attaches the developer tools to a key and follows the dialog from the key press through choosing
 * a row to applying it, including the reload and the account wipe that can follow. Each test calls
 * BootHome first, since the dialog needs a running home screen. The selected row decides which
 * inputs are visible and what SetInfo does. Reloads take place over later frames and are
 * recognised by the loading screen or by counts of opened screens.
 */
#include "startup/boot/DeveloperToolsKey.h"

#include <gtest/gtest.h>

#include "BootScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMController.h"
#include "playerdata/devtools/GMDialog.h"
#include "playerdata/devtools/GMItem.h"
#include "playerdata/devtools/GMUserLabelGetters.h"

namespace escape {
namespace {

class DeveloperToolsTest : public ::testing::Test {
 protected:
  void BootHome() {
    scene.store.SetInt("GameUser.level", 10);
    scene.Boot();
    ASSERT_GT(scene.RunUntil([&] { return scene.home.opened > 0; }), 0);
    ASSERT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
  }
  void Step(int frames = 3) {
    scene.RunUntil([] { return false; }, frames);
  }
  // A missing path and an inactive object both give false. Only the object's own flag is read, not
  // those of its parents.
  bool Shown(const GMDialog& dialog, std::string_view path) const {
    const platform::GameObject* object = dialog.GetGameObject().FindChild(path);
    return object != nullptr && object->ActiveSelf();
  }

  testing::BootScene scene;
  // Has to be declared after scene, because it is constructed from the scene's engine and must be
  // destroyed before it.
  platform::BackButton key{scene.engine};
};

TEST_F(DeveloperToolsTest, WithTheSettingOffTheKeyDoesNothing) {
  BootHome();
  // Attaching needs both the setting and a key. If either is absent the result is null and no
  // handler is registered, so the press below reaches nothing.
  EXPECT_EQ(DeveloperToolsKey::Attach(scene.engine, &key, false), nullptr);
  EXPECT_EQ(DeveloperToolsKey::Attach(scene.engine, nullptr, true), nullptr);
  EXPECT_EQ(key.HandlerCount(), 0u);
  key.Press();
  Step();
  EXPECT_EQ(LayerController::Instance().GetLayerController(GMDialog::kLayer)->ContentCount(), 0);
}

TEST_F(DeveloperToolsTest, TheKeyOpensOneDialogWhoseRowsChooseTheInputs) {
  BootHome();
  DeveloperToolsKey* tools = DeveloperToolsKey::Attach(scene.engine, &key, true);
  ASSERT_NE(tools, nullptr);
  // The second press comes before any frame has run and must not open a second dialog.
  key.Press();
  key.Press();
  Step();
  GMDialog* dialog = tools->Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(LayerController::Instance().GetLayerController(GMDialog::kLayer)->ContentCount(), 1);

  const std::vector<GMItem*> items = dialog->GetGameObject().GetComponentsInChildren<GMItem>();
  ASSERT_EQ(items.size(), 6u);
  ASSERT_TRUE(dialog->SelectedInfo());
  // The first row is selected without a click, and its tool uses the second input.
  EXPECT_EQ(dialog->SelectedInfo()->Type, GMType::Prop);
  EXPECT_TRUE(Shown(*dialog, "Panel/Input2"));

  // The label row goes first because it shows both parts. The account row then has to hide them
  // again, which could not be seen if they had never been visible.
  items[4]->GetToggle()->SetIsOn(true);
  EXPECT_EQ(dialog->SelectedInfo()->Type, GMType::SetUserLabel);
  EXPECT_TRUE(Shown(*dialog, "Panel/Input2"));
  EXPECT_TRUE(Shown(*dialog, "Panel/UserLabelScroll"));
  items[3]->GetToggle()->SetIsOn(true);
  EXPECT_EQ(dialog->SelectedInfo()->Type, GMType::ClearAccount);
  EXPECT_FALSE(Shown(*dialog, "Panel/Input2"));
  EXPECT_FALSE(Shown(*dialog, "Panel/UserLabelScroll"));

  // The level tool through the dialog's inputs and apply.
  items[1]->GetToggle()->SetIsOn(true);
  dialog->GetGameObject()
      .FindChild("Panel/Input1/Field")
      ->GetComponent<platform::InputField>()
      ->SetText("37");
  // Applies the selected tool: the field's text "37" becomes level 37. This takes effect directly,
  // so no reload is asked for.
  dialog->SetInfo();
  EXPECT_EQ(DB::GameUser().Level(), 37);
  EXPECT_FALSE(dialog->IsReloadGame());
}

TEST_F(DeveloperToolsTest, ClosingAfterALabelChangeReloadsTheGame) {
  BootHome();
  DeveloperToolsKey* tools = DeveloperToolsKey::Attach(scene.engine, &key, true);
  // Opens the dialog without the key, through the method itself.
  tools->OpenTools();
  Step();
  GMDialog* dialog = tools->Dialog();
  ASSERT_NE(dialog, nullptr);
  // Applying the sixth row marks the dialog for a reload, which starts only when the dialog
  // closes.
  dialog->GetGameObject().GetComponentsInChildren<GMItem>()[5]->GetToggle()->SetIsOn(true);
  dialog->SetInfo();
  EXPECT_TRUE(dialog->IsReloadGame());
  dialog->CloseDialog();
  EXPECT_GT(scene.RunUntil([&] { return scene.LoadingScreenOpen(); }), 0);
  // BootHome already counted one opening, so a value above 1 means that the reload reached the
  // home screen again.
  EXPECT_GT(scene.RunUntil([&] { return scene.home.opened > 1; }), 0);
}

TEST_F(DeveloperToolsTest, AWipeDeletesEveryKeyAndLoadsAFreshPlayer) {
  BootHome();
  // Gives the wipe an override to delete besides the player's own record.
  ASSERT_TRUE(GMUserLabelGetters::SetGmUserLabel("region", "US"));
  GMDialog* dialog = GMDialog::Create();
  ASSERT_NE(dialog, nullptr);

  GMController::Instance().SetDate(GMType::ClearAccount, "", "");
  // No frame has run since the call, so the deleted keys, the closed dialog and the emptied
  // managers are all immediate effects.
  EXPECT_FALSE(scene.store.HasKey("GameUser.level"));
  EXPECT_FALSE(scene.store.HasKey("GM_region"));
  EXPECT_EQ(LayerController::Instance().GetLayerController(GMDialog::kLayer)->ContentCount(), 0);
  EXPECT_EQ(GameDataManager::Instance().DictData().size(), 0u) << "the records are forgotten at once";
  EXPECT_TRUE(UserLabelManager::Instance().Filters().empty());
  EXPECT_FALSE(scene.LoadingScreenOpen()) << "the loading screen waits a second";
  // Thirty further frames still fall within the wait; the loading screen appears only in the run
  // after them.
  Step(30);
  EXPECT_FALSE(scene.LoadingScreenOpen());
  EXPECT_GT(scene.RunUntil([&] { return scene.LoadingScreenOpen(); }), 0);

  // The sequence runs again from the empty store: a first launch, into level 1.
  EXPECT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  EXPECT_EQ(DB::GameUser().Level(), 1);
  // Still the one opening from BootHome: the fresh player went to the level and not to the home
  // screen.
  EXPECT_EQ(scene.home.opened, 1);
  EXPECT_EQ(LayerController::Instance().GetLayerController(GMDialog::kLayer)->ContentCount(), 0);
}

}  // namespace
}  // namespace escape
