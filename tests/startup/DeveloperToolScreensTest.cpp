/*
 * Opens the developer dialogs in a booted game, works them through their toggles, fields and
 * buttons, and checks the store, the managers and the open popups. The fixture first brings the
 * game to the home screen with its loading screen closed, so labels and tables are loaded before a
 * test body starts. Label overrides travel from a row or the editor into the store under keys that
 * start with "GM_". Dialogs build and close over several frames, so the tests step the scene
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BootScene.h"
#include "adsanalytics/devtools/GMBox.h"
#include "adsanalytics/devtools/GMToolOpener.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMBoxGift.h"
#include "playerdata/devtools/GMDialog.h"
#include "playerdata/devtools/GMItem.h"
#include "playerdata/devtools/GMLanguageDialog.h"
#include "playerdata/devtools/GMUserLabelDialog.h"
#include "playerdata/devtools/GMUserLabelItem.h"
#include "playerdata/devtools/GMUserLabelScroll.h"

namespace escape {
namespace {

class DeveloperToolScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level has to be in the store before boot: a player with a stored level reaches the home
    // screen, which the wait below depends on, while an empty store leads into level 1.
    scene.store.SetInt("GameUser.level", 10);
    scene.Boot();
    // A result above 0 from RunUntil is taken to mean that the condition was met.
    ASSERT_GT(scene.RunUntil([&] { return scene.home.opened > 0; }), 0);
    ASSERT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
    ASSERT_FALSE(Labels().empty());
  }
  void Step(int frames = 3) {
    // The condition is never true, so the full number of frames runs.
    scene.RunUntil([] { return false; }, frames);
  }
  // The other tools are counted too, since they open on the same layer as GMDialog.
  static int PopupCount() {
    return LayerController::Instance().GetLayerController(GMDialog::kLayer)->ContentCount();
  }
  static const UserLabelEntries& Labels() { return UserLabelManager::Instance().Labels().Labels(); }
  // Invokes the button's handlers directly, without input or a frame in between.
  static void Click(CustomButton& button) { button.OnClick().Invoke(button); }
  // The path must lead to an existing child with a CustomButton, because both lookups are
  // dereferenced.
  static CustomButton& Button(const platform::Component& owner, std::string_view path) {
    return *owner.GetGameObject().FindChild(path)->GetComponent<CustomButton>();
  }
  // Takes the label's plain key, so "region" is looked up as "GM_region".
  bool Stored(const std::string& key) const { return scene.store.HasKey("GM_" + key); }

  testing::BootScene scene;
};

TEST_F(DeveloperToolScreensTest, TheLabelListStoresOverridesAndAskForAReloadOnClose) {
  GMDialog* dialog = GMDialog::Create();
  ASSERT_NE(dialog, nullptr);
  Step();
  // The fifth row selects the label tool, which shows the list whose rows are awaited next.
  dialog->GetGameObject().GetComponentsInChildren<GMItem>()[4]->GetToggle()->SetIsOn(true);
  // One row per label, made one per frame, in the labels' order.
  const std::size_t label_count = Labels().size();
  // A result above 1 shows that the rows were spread over several frames instead of being made
  // together.
  ASSERT_GT(scene.RunUntil([&] {
    return dialog->GetGameObject().GetComponentsInChildren<GMUserLabelItem>().size() == label_count;
  }),
            1);
  const std::vector<GMUserLabelItem*> items =
      dialog->GetGameObject().GetComponentsInChildren<GMUserLabelItem>();
  for (std::size_t i = 0; i < label_count; ++i) {
    EXPECT_EQ(items[i]->UserLabelKey(), Labels()[i].first);
    EXPECT_EQ(items[i]->ValueString(), UserLabels::ValueText(Labels()[i].second));
  }

  // A key that no getter has is not stored and asks for nothing.
  GMUserLabelScroll::OnChangeUserLabel("no_such_label", "1", false);
  EXPECT_FALSE(Stored("no_such_label"));
  EXPECT_FALSE(dialog->IsReloadGame());

  // An edited row's own button stores its value and updates at once.
  GMUserLabelItem* region = *std::find_if(items.begin(), items.end(), [](const GMUserLabelItem* item) {
    return item->UserLabelKey() == "region";
  });
  // Typing changes only the row's own value. The store receives it with the click below.
  region->GetGameObject().FindChild("Value")->GetComponent<platform::InputField>()->SetText("ZZ");
  EXPECT_EQ(region->ValueString(), "ZZ");
  Click(Button(*region, "ChangeButton"));
  EXPECT_EQ(scene.store.GetString("GM_region", ""), "ZZ");
  EXPECT_TRUE(dialog->IsReloadGame());

  // Change-all stores every row's value.
  Click(Button(*dialog, "Panel/UserLabelScroll/AllChangeButton"));
  // A key that was not stored reads as "?", so a label whose value is empty must still have been
  // written to pass.
  for (const GMUserLabelItem* item : items) {
    EXPECT_EQ(scene.store.GetString("GM_" + item->UserLabelKey(), "?"), item->ValueString());
  }

  // Label changes were made, so closing reloads the game and the home screen opens a second time.
  dialog->CloseDialog();
  EXPECT_GT(scene.RunUntil([&] { return scene.home.opened > 1; }), 0);
}

TEST_F(DeveloperToolScreensTest, TheLabelEditorShowsTheChosenValueModifiesAndClears) {
  GMUserLabelDialog* dialog = GMUserLabelDialog::Create();
  ASSERT_NE(dialog, nullptr);
  Step();
  auto* dropdown = dialog->GetGameObject().FindChild("Panel/Label")->GetComponent<platform::Dropdown>();
  auto* input = dialog->GetGameObject().FindChild("Panel/Value")->GetComponent<platform::InputField>();
  ASSERT_EQ(dropdown->Options().size(), Labels().size());
  const auto region = std::find(dropdown->Options().begin(), dropdown->Options().end(), "region");
  ASSERT_NE(region, dropdown->Options().end());
  const int region_index = static_cast<int>(region - dropdown->Options().begin());
  // Taken before the edit, since clearing the overrides has to bring exactly this text back.
  const std::string region_value =
      UserLabels::ValueText(*UserLabelManager::Instance().GetFieldValue("region"));

  dropdown->SetValue(region_index);
  EXPECT_EQ(dialog->ChosenKey(), "region");
  EXPECT_EQ(input->Text(), region_value);
  // The spaces around the text are dropped before storing: "  FR " becomes "FR".
  input->SetText("  FR ");
  Click(Button(*dialog, "Panel/ModifyButton"));
  EXPECT_EQ(scene.store.GetString("GM_region", ""), "FR");

  // Clearing deletes the stored override and refills the field with the original value, while the
  // dropdown keeps its choice.
  Click(Button(*dialog, "Panel/ClearAllButton"));
  EXPECT_FALSE(Stored("region"));
  EXPECT_EQ(dialog->ChosenKey(), "region");
  EXPECT_EQ(input->Text(), region_value);

  Click(Button(*dialog, "Panel/CloseButton"));
  EXPECT_GT(scene.RunUntil([] { return PopupCount() == 0; }), 0);
}

TEST_F(DeveloperToolScreensTest, TheLanguageSwitcherListsByIndexAndSwitches) {
  MultilingualManager& languages = MultilingualManager::Instance();
  ASSERT_EQ(languages.LanguageName(), "English");
  std::vector<std::string> heard;
  GMLanguageDialog* dialog =
      GMLanguageDialog::Create([&](const std::string& name) { heard.push_back(name); });
  ASSERT_NE(dialog, nullptr);
  auto* dropdown = dialog->GetGameObject().FindChild("Panel/Language")->GetComponent<platform::Dropdown>();
  EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"English", "Spanish"}));
  // Setting the starting index must not count as a choice, so the callback has heard nothing yet.
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_TRUE(heard.empty());

  dropdown->SetValue(1);
  EXPECT_EQ(languages.LanguageName(), "Spanish");
  EXPECT_EQ(heard, std::vector<std::string>{"Spanish"});
}

TEST_F(DeveloperToolScreensTest, TheAdBoxFlipsNoAdsAndItsGiftPanelKeepsTheFirstRowOfEachName) {
  GMBox* box = GMBox::Create();
  ASSERT_NE(box, nullptr);
  CustomButton& no_ads = Button(*box, "Panel/NoAds");
  // Reads the label anew on each call, so it follows the flips made by the clicks.
  const auto caption = [&] {
    return no_ads.GetGameObject().GetComponentInChildren<platform::Label>()->Text();
  };
  ASSERT_FALSE(DB::GameUser().NoAd());
  EXPECT_EQ(caption(), "HasAds");
  Click(no_ads);
  EXPECT_TRUE(DB::GameUser().NoAd());
  EXPECT_EQ(caption(), "NoAds");
  Click(no_ads);
  EXPECT_FALSE(DB::GameUser().NoAd());

  const GMBoxGift* gifts = box->GetGameObject().GetComponentInChildren<GMBoxGift>();
  ASSERT_NE(gifts, nullptr);
  // The gift cache is keyed by name, so rows sharing a name count once, and a set of all names
  // gives the expected size.
  std::set<std::string> names;
  for (const auto& [id, gift] : ConfigManager::GameGift()) {
    names.insert(gift.Name);
  }
  EXPECT_EQ(gifts->GiftCache().size(), names.size());
  // The Id tells which row was kept for this name, which the size alone cannot show.
  EXPECT_EQ(gifts->GiftCache().at("Pocket Gift Plus").Id, 3202);
}

TEST_F(DeveloperToolScreensTest, EntryPointsStayHiddenAndOpenersPlaceTheirTools) {
  platform::GameObject& parent = scene.engine.CreateObject("Parent");
  platform::GameObject* entry = UIManager::Instantiate("Prefabs/CloseGMBtn", parent);
  ASSERT_NE(entry, nullptr);
  // The entry button is created but inactive, whereas the assistant panel below is already being
  // destroyed when it is returned.
  EXPECT_FALSE(entry->ActiveSelf());
  platform::GameObject* panel = UIManager::Instantiate("Prefabs/DevAssistantGUI", parent);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsDestroying());

  for (const char* tool : {"Tools", "UserLabels", "Language", "Box"}) {
    EXPECT_TRUE(GMToolOpener::Open(tool)) << tool;
  }
  EXPECT_FALSE(GMToolOpener::Open("Nothing"));
  // Four known names give four popups, so the unknown name added none.
  EXPECT_EQ(PopupCount(), 4);
}

}  // namespace
}  // namespace escape
