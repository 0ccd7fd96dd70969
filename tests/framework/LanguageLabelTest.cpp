/*
 * Exercises labels whose text comes from a language file, with both the plain and the rich
 * language component. A test makes a label, which takes its text from the manager's current
 * language, then switches the language or goes through MultilingualExtend and reads the label
 * back. The language files live in memory, so a test can replace one before the manager loads it.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "LocalisationTestSupport.h"
#include "framework/LanguageRichText.h"
#include "framework/LanguageText.h"
#include "framework/MultilingualExtend.h"
#include "framework/MultilingualManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

class LanguageLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.PutStandardLanguages();
    // Replaces the standard English file, while Spanish keeps just Hello and Level; the tests on
    // Sized, Zero and Braces therefore stay in English.
    scene_.PutFile("English", R"({"Hello": {"value": "Hello"}, "Level": {"value": "Level {0}"},
                                  "Sized": {"value": "Big", "fontSize": 50}, "Zero": {"value": "Tiny", "fontSize": 0},
                                  "Braces": {"value": "{0} left"}})");
  }

  // A label with its template text, then the language component bound to `key`.
  template <typename Language>
  platform::Label& MakeLabel(const std::string& key, bool awake = true) {
    platform::GameObject& object = scene_.engine.CreateObject("Label_" + key);
    platform::Label* label = object.AddComponent<platform::Label>();
    // The placeholder goes in first, so a test can tell whether the language component has written
    // over it.
    label->SetText("template");
    object.AddComponent<Language>(key, awake);
    return *label;
  }

  // Throws when the component is absent, which fails the test before a null pointer could be
  // followed.
  template <typename Language>
  static Language& LanguageOf(const platform::Label& label) {
    Language* language = label.GetGameObject().GetComponent<Language>();
    if (language == nullptr) {
      throw std::logic_error("label without its language component");
    }
    return *language;
  }

  LocalisationScene scene_;
};

TEST_F(LanguageLabelTest, BoundLabelsShowTheirTextAndFollowALanguageChange) {
  platform::Label& plain = MakeLabel<LanguageText>("Hello");
  platform::Label& rich = MakeLabel<LanguageRichText>("Hello");
  EXPECT_EQ(plain.Text(), "Hello");
  EXPECT_EQ(rich.Text(), "Hello");

  MultilingualManager::Instance().SetLanguageName("Spanish");
  EXPECT_EQ(plain.Text(), "Hola");
  EXPECT_EQ(rich.Text(), "Hola");

  // The label is gone after the step, so plain must not be read any more; the next change still
  // has to reach the remaining label.
  plain.GetGameObject().Destroy();
  scene_.engine.Step(0.1);
  MultilingualManager::Instance().SetLanguageName("English");
  EXPECT_EQ(rich.Text(), "Hello");
}

TEST_F(LanguageLabelTest, ALabelWithoutAwakeWaitsUntilItIsSubscribed) {
  platform::Label& label = MakeLabel<LanguageText>("Hello", false);
  EXPECT_EQ(label.Text(), "template");
  MultilingualManager::Instance().SetLanguageName("Spanish");
  EXPECT_EQ(label.Text(), "template");

  // Setting the contents fills the label at once in the language now current; without arguments
  // the {0} stays as written.
  LanguageOf<LanguageText>(label).SetContents("Level");
  EXPECT_EQ(label.Text(), "Nivel {0}");
}

TEST_F(LanguageLabelTest, ALanguageEventReplacesTheLabelsOwnUpdate) {
  platform::Label& label = MakeLabel<LanguageRichText>("Level");
  int custom_calls = 0;
  MultilingualExtend::SetLanguageEvent(label, EventFunction::FromCallable([&] {
                                         ++custom_calls;
                                         MultilingualExtend::SetLanguageByKey(label, "Level", {3});
                                       }));

  MultilingualManager::Instance().SetLanguageName("Spanish");
  // A count of 1 also shows that registering the function did not run it.
  EXPECT_EQ(custom_calls, 1);
  EXPECT_EQ(label.Text(), "Nivel 3");

  // Removing the function does not bring back the automatic update: the label stays at "Nivel 3"
  // until its function is run by hand.
  MultilingualExtend::RemoveLanguageEvent(label);
  MultilingualManager::Instance().SetLanguageName("English");
  EXPECT_EQ(custom_calls, 1);
  EXPECT_EQ(label.Text(), "Nivel 3");
  LanguageOf<LanguageRichText>(label).ExecuteEventFunction();
  EXPECT_EQ(label.Text(), "Level 3");
}

TEST_F(LanguageLabelTest, TextsFormatOnlyWithArgumentsAndMissingKeysFollowTheirTwoRules) {
  platform::Label& label = MakeLabel<LanguageText>("Braces");
  EXPECT_EQ(label.Text(), "{0} left");
  MultilingualExtend::SetLanguageBySelfKey(label, {5});
  EXPECT_EQ(label.Text(), "5 left");

  platform::ScopedLogCapture capture;
  LanguageOf<LanguageText>(label).SetKey("Nowhere");
  // When the label's own key has no text, the old text stays. A key passed in directly is instead
  // used as the text itself and formatted, so "Unknown {0}" with "key" gives "Unknown key".
  MultilingualExtend::SetLanguageBySelfKey(label);
  EXPECT_EQ(label.Text(), "5 left");
  EXPECT_TRUE(capture.Contains("Text键值不存在:Nowhere"));

  MultilingualExtend::SetLanguageByKey(label, "Unknown {0}", {"key"});
  EXPECT_EQ(label.Text(), "Unknown key");
  EXPECT_TRUE(capture.Contains("Text键值不存在:Unknown {0}"));
}

TEST_F(LanguageLabelTest, AFontSizeOfMinusOneKeepsTheLabelsSizeAndAnyOtherIsApplied) {
  platform::Label& label = MakeLabel<LanguageText>("Hello");
  label.SetFontSize(24);
  MultilingualExtend::SetLanguageByKey(label, "Hello");
  EXPECT_EQ(label.FontSize(), 24);
  MultilingualExtend::SetLanguageByKey(label, "Sized");
  EXPECT_EQ(label.FontSize(), 50);
  // Zero is a real size here, not a sign for "unset": the label goes from 50 to 0.
  MultilingualExtend::SetLanguageByKey(label, "Zero");
  EXPECT_EQ(label.FontSize(), 0);
}

TEST_F(LanguageLabelTest, RichLabelsPutTheFallbackFontFirst) {
  scene_.PutFile("Spanish",
                 R"({"Hello": {"value": "Hola"}, "default_font_name_android": {"value": "Noto"}})");
  scene_.engine.GetDevice().SetFontFilePaths({"/fonts/noto.ttf"});
  platform::Label& label = MakeLabel<LanguageRichText>("Hello");
  // The language font takes the place of the first entry, old.ttf, instead of being pushed in
  // before it; second.ttf keeps its position.
  label.MutableFallbackFonts() = {"/fonts/old.ttf", "/fonts/second.ttf"};

  MultilingualManager::Instance().SetLanguageName("Spanish");
  EXPECT_EQ(label.FallbackFonts(), (std::vector<std::string>{"/fonts/noto.ttf", "/fonts/second.ttf"}));
}

}  // namespace
}  // namespace escape
