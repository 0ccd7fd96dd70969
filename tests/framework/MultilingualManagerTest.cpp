/*
 * Drives MultilingualManager through its choice of language at start-up, later changes of
 * language, the reading of texts and fonts, and event handling. A test first prepares the files,
 * the stored choice and the device, because the manager picks its language from them when its
 * instance is made. The last test swaps the in-memory files for the real content and expects it to
 * load without a single log message.
 */
#include "framework/MultilingualManager.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "LocalisationTestSupport.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

struct StartUpCase {
  const char* name;
  const char* stored;  // null: no stored choice
  const char* system_language;
  // When true, Default names Spanish, so that this path can be told from the last resort, English.
  bool has_default;
  const char* expected;
};

// The order of choice is a stored name that is not empty, then the system language, then Default,
// then English. A stored name that is not configured goes straight to English: "Klingon" gives
// English although both the system and Default say Spanish.
TEST(MultilingualManagerStartUpTest, ChoosesTheStartUpLanguage) {
  const StartUpCase cases[] = {
      {"stored choice wins over the system language", "Spanish", "English", true, "Spanish"},
      {"configured system language", nullptr, "Spanish", true, "Spanish"},
      {"empty stored choice counts as none", "", "Spanish", true, "Spanish"},
      {"unconfigured system language takes Default", nullptr, "German", true, "Spanish"},
      {"no Default member falls back to English", nullptr, "German", false, "English"},
      {"unknown stored name is English, not system or Default", "Klingon", "Spanish", true, "English"},
  };
  for (const StartUpCase& c : cases) {
    // A new scene per case drops the singleton at the end of the loop body; otherwise the first
    // case's choice would stay for the rest.
    LocalisationScene scene;
    scene.PutStandardLanguages();
    if (!c.has_default) {
      scene.PutFile("LanguageConfig", R"({"en": {"Index": 0, "Name": "English", "Describe": "English"},
                                          "es": {"Index": 1, "Name": "Spanish", "Describe": "Español"}})");
    } else {
      scene.PutFile("LanguageConfig", R"({"en": {"Index": 0, "Name": "English", "Describe": "English"},
                                          "es": {"Index": 1, "Name": "Spanish", "Describe": "Español"},
                                          "Default": {"Index": 1, "Name": "Spanish", "Describe": "Español"}})");
    }
    if (c.stored != nullptr) {
      scene.store_.SetString("LanguageIdentify", c.stored);
    }
    scene.engine.GetDevice().SetSystemLanguage(c.system_language);
    // Capturing starts before the manager is made, so that messages from its start-up are caught
    // too.
    platform::ScopedLogCapture capture;

    MultilingualManager& manager = MultilingualManager::Instance();

    EXPECT_EQ(manager.LanguageName(), c.expected) << c.name;
    EXPECT_EQ(capture.Contains("No Default Index in LanguageConfig"), !c.has_default) << c.name;
    EXPECT_EQ(manager.GetLanguageDataByKey("Hello")->value,
              std::string(c.expected) == "Spanish" ? "Hola" : "Hello")
        << c.name;
  }
}

class MultilingualManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { scene_.PutStandardLanguages(); }

  // Counts language events from now on and returns the count so far. Call it once per test, as
  // each call adds a further handler and one change would then count twice.
  int CountEvents() {
    MultilingualManager::Instance().AddEventHandler(EventFunction::FromCallable([this] { ++events_; }));
    return events_;
  }

  LocalisationScene scene_;
  int events_ = 0;
};

TEST_F(MultilingualManagerTest, ListsTheLanguagesInConfigurationOrderKeepingTheFirstPlaceOfARepeatedName) {
  // Rows are taken in file order. Default repeats the name Spanish, so it overwrites the "es"
  // entry in place: Index 1 becomes 7 and "old" becomes "Español", still ahead of English. In
  // alphabetical order "es" would come last and leave Index 1. The row without a Name is skipped
  // with a warning.
  scene_.PutFile("LanguageConfig", R"({"es": {"Index": 1, "Name": "Spanish", "Describe": "old"},
                                       "en": {"Index": 0, "Name": "English", "Describe": "English"},
                                       "Default": {"Index": 7, "Name": "Spanish", "Describe": "Español"},
                                       "broken": {"Index": 3}})");
  platform::ScopedLogCapture capture;
  const auto& languages = MultilingualManager::Instance().LanguageConfigurationData();
  ASSERT_EQ(languages.size(), 2u);
  EXPECT_EQ(languages[0].Name, "Spanish");
  EXPECT_EQ(languages[0].Index, 7);
  EXPECT_EQ(languages[0].Describe, "Español");
  EXPECT_EQ(languages[1].Name, "English");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"broken\" has no text \"Name\""));
}

TEST_F(MultilingualManagerTest, WritingTheCurrentNameChangesNothingAndAnUnknownNameReloadsEnglish) {
  MultilingualManager& manager = MultilingualManager::Instance();
  ASSERT_EQ(manager.LanguageName(), "English");
  CountEvents();

  manager.SetLanguageName("English");
  EXPECT_EQ(events_, 0);

  // The changed file makes a reload visible: "Klingon" resolves to English, which is already
  // current, yet the file is read again and the event fires.
  scene_.PutFile("English", R"({"Hello": {"value": "Hello again"}})");
  manager.SetLanguageName("Klingon");
  EXPECT_EQ(events_, 1);
  EXPECT_EQ(manager.LanguageName(), "English");
  EXPECT_EQ(manager.GetLanguageDataByKey("Hello")->value, "Hello again");

  manager.SetLanguageName("Spanish");
  EXPECT_EQ(events_, 2);
  EXPECT_EQ(manager.GetLanguageDataByKey("Hello")->value, "Hola");
  EXPECT_FALSE(manager.GetLanguageDataByKey("Missing").has_value());
}

TEST_F(MultilingualManagerTest, ResolvesEscapesAndKeepsFontValues) {
  // In a raw string the doubled backslash reaches the JSON parser as it stands, so the parsed text
  // holds a backslash followed by n, two characters that the manager turns into one line break.
  // The u3000 sequence becomes a single wide space in the same way.
  scene_.PutFile("English", R"({"TwoLines": {"value": "one\\ntwo", "fontSize": 0},
                                "Wide": {"value": "a\\u3000b"},
                                "Both": {"value": "\\u3000\\n", "fontSize": 30, "fontIndex": 2},
                                "NoValue": {"fontSize": 3}})");
  platform::ScopedLogCapture capture;
  MultilingualManager& manager = MultilingualManager::Instance();

  const std::optional<LanguageData> two_lines = manager.GetLanguageDataByKey("TwoLines");
  EXPECT_EQ(two_lines->value, "one\ntwo");
  EXPECT_EQ(two_lines->fontSize, 0);
  // An absent font index reads as -1, while the explicit font size of 0 is kept as a value.
  EXPECT_EQ(two_lines->fontIndex, -1);
  EXPECT_EQ(manager.GetLanguageDataByKey("Wide")->value, "a\u3000b");
  const std::optional<LanguageData> both = manager.GetLanguageDataByKey("Both");
  EXPECT_EQ(both->value, "\u3000\n");
  EXPECT_EQ(both->fontSize, 30);
  EXPECT_EQ(both->fontIndex, 2);
  EXPECT_EQ(manager.GetLanguageDataByKey("TwoLines")->value, "one\ntwo");
  EXPECT_FALSE(manager.GetLanguageDataByKey("NoValue").has_value());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"NoValue\" has no text \"value\""));
}

TEST_F(MultilingualManagerTest, UnreadableFilesLeaveNoLanguagesAndNoTexts) {
  // One file cannot be parsed, the other parses but is an array; both end as empty data, and the
  // name is still English.
  scene_.PutFile("LanguageConfig", "[1, 2");
  scene_.PutFile("English", "[]");
  platform::ScopedLogCapture capture;
  MultilingualManager& manager = MultilingualManager::Instance();
  EXPECT_TRUE(manager.LanguageConfigurationData().empty());
  EXPECT_EQ(manager.LanguageName(), "English");
  EXPECT_FALSE(manager.GetLanguageDataByKey("Hello").has_value());
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Error, "language file multilingual/English: not a JSON object"));
}

TEST_F(MultilingualManagerTest, FallbackFontIsThePhoneFontNamedByTheLanguageIgnoringCase) {
  scene_.PutFile("English", R"({"default_font_name_android": {"value": "notosanscjk"}})");
  scene_.PutFile("Spanish", R"({"default_font_name_android": {"value": "Missing"}})");
  // Matching uses the file name without folder and extension and ignores case. Roboto does not
  // fit, NotoSansCJK.ttc does, and it wins over notosanscjk.otf, which comes later in the list.
  scene_.engine.GetDevice().SetFontFilePaths(
      {"/system/fonts/Roboto.ttf", "/system/fonts/NotoSansCJK.ttc", "/other/notosanscjk.otf"});
  platform::ScopedLogCapture capture;
  MultilingualManager& manager = MultilingualManager::Instance();
  EXPECT_EQ(manager.FallbackFont(), "/system/fonts/NotoSansCJK.ttc");
  EXPECT_TRUE(capture.Contains("Create Font /system/fonts/NotoSansCJK.ttc"));

  manager.SetLanguageName("Spanish");
  // No font has the Spanish name, so the result is empty and the English font is not carried over.
  EXPECT_FALSE(manager.FallbackFont().has_value());
}

TEST_F(MultilingualManagerTest, AHandlerRemovedDuringTheEventIsNotCalled) {
  MultilingualManager& manager = MultilingualManager::Instance();
  std::string calls;
  const EventFunction second = EventFunction::FromCallable([&] { calls += "second "; });
  manager.AddEventHandler(EventFunction::FromCallable([&] {
    calls += "first ";
    manager.RemoveEventHandler(second);
  }));
  manager.AddEventHandler(second);
  manager.AddEventHandler(EventFunction::FromCallable([&] { calls += "third"; }));
  // Taking out the second handler in the middle of the event must not make the manager pass over
  // the third.
  manager.SetLanguageName("Spanish");
  EXPECT_EQ(calls, "first third");
}

TEST(ShippedLanguageContentTest, EnglishHoldsEveryKeyTheGameShows) {
  LocalisationScene scene;
  // Takes the place of the scene's in-memory source, and has to do so before the manager is made
  // and loads its language.
  ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
  platform::ScopedLogCapture capture;
  MultilingualManager& manager = MultilingualManager::Instance();
  EXPECT_EQ(manager.LanguageName(), "English");
  ASSERT_TRUE(manager.HasLanguage("English"));
  for (const char* key : {"Language135", "Language378", "Language497", "Language649", "Language910",
                          "FSLanguage36", "FSLanguage37", "FSLanguage59", "SSLanguage114", "SSLanguage115",
                          "SSLanguage134", "default_font_name_android"}) {
    EXPECT_TRUE(manager.GetLanguageDataByKey(key).has_value()) << key;
  }
  // The streamed message is evaluated only when the check fails, so front is not called on an
  // empty list.
  EXPECT_TRUE(capture.Sink().Entries().empty()) << capture.Sink().Entries().front().message;
}

}  // namespace
}  // namespace escape
