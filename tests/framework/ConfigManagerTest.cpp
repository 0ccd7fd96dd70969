/*
 * Loads game tables and constants from an in-memory text source and checks what ConfigManager
 * makes of good, broken and missing files. A short path is turned into a full path, may be
 * replaced, and is then split into package and asset for the source; the parsed rows and constants
 * end up in static storage. The fixture therefore resets that state around its tests. A typical
 * test puts texts in, calls Initialized and reads the tables, and some change the texts and load
 * again to see what survives.
 */
#include "framework/ConfigManager.h"

#include <gtest/gtest.h>

#include "framework/ConstGroups.h"
#include "framework/MemoryTextAssetSource.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

using platform::LogLevel;

// Records every asset asked for, in order, and answers from memory.
class RecordingSource final : public ITextAssetSource {
 public:
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override {
    // The request is noted before the lookup, so files that do not exist appear in the list as
    // well.
    requests.push_back(package + "|" + asset);
    return memory.LoadTextAsset(package, asset);
  }
  MemoryTextAssetSource memory;
  std::vector<std::string> requests;
};

class ConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tables, constants, the replacer and the hooks are static, so a reset on both sides keeps one
    // test's values out of the next.
    ConfigManager::Reset();
    source_ = std::make_shared<RecordingSource>();
    ConfigManager::SetTextSource(source_);
  }
  void TearDown() override { ConfigManager::Reset(); }

  // The package is the lower-cased folder of the full path: Json/GameStores is looked up as
  // package gameconfig/json and asset GameStores.
  void PutTable(const std::string& name, std::string text) {
    source_->memory.Put("gameconfig/json", name, text);
  }
  void PutConst(const std::string& name, std::string text) {
    source_->memory.Put("gameconfig/const", name, text);
  }

  // Shared with ConfigManager, so a test can change the texts after the source has been handed
  // over and the next load sees them.
  std::shared_ptr<RecordingSource> source_;
};

// Everything before the last slash is the folder and is lower-cased behind the gameconfig prefix,
// while the name keeps its case. Without a folder the result is empty.
TEST(ConfigManagerPathTest, FullPathLowerCasesTheFolderOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"Json/GameLevelData", "gameconfig/json/GameLevelData"},
      {"Const/common_const", "gameconfig/const/common_const"},
      {"multilingual/LanguageConfig", "gameconfig/multilingual/LanguageConfig"},
      {"usergroup/UserGroupConfig", "gameconfig/usergroup/UserGroupConfig"},
      {"Deep/Er/Name", "gameconfig/deep/er/Name"},
      {"NoSlash", ""},
      {"/Leading", ""},
  };
  for (const auto& [path, full] : cases) {
    EXPECT_EQ(ConfigManager::GetFullPath(path), full) << path;
  }
}

TEST_F(ConfigManagerTest, TextComesFromThePackageOfTheReplacedPath) {
  source_->memory.Put("variant/json", "LevelsB", R"({"7": {"ShapeId": 3}})");
  // The replacer receives the full path, not the short one. Its answer goes through the same
  // lower-casing of the folder, so Variant/JSON/LevelsB is read from package variant/json.
  ConfigManager::SetPathReplacer([](const std::string& full) {
    return full == "gameconfig/json/GameLevelData" ? std::string("Variant/JSON/LevelsB") : full;
  });
  ConfigManager::Initialized();
  ASSERT_EQ(ConfigManager::GameLevelData().size(), 1u);
  EXPECT_EQ(ConfigManager::GameLevelData().At(7).ShapeId, 3);
}

TEST_F(ConfigManagerTest, MissingTextLogsRequestedAndReplacedPaths) {
  // The error has to name both paths, as the one asked for does not tell where the text was really
  // looked up.
  ConfigManager::SetPathReplacer([](const std::string&) { return std::string("gameconfig/json/Elsewhere"); });
  platform::ScopedLogCapture capture;
  EXPECT_FALSE(ConfigManager::LoadConfigText("Json/GameLevelData"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error,
                               "load text asset error !!!  path: Json/GameLevelData replaced: "
                               "gameconfig/json/Elsewhere"));
}

TEST_F(ConfigManagerTest, ReplacementWithoutAPackageIsMissing) {
  for (const std::string replaced : {"", "   ", "NoSlash", "/Leading"}) {
    // This text would be found under an empty package. The load must fail all the same, which
    // shows that a path without a folder is turned down and not just missing.
    source_->memory.Put("", "Leading", "{}");
    ConfigManager::SetPathReplacer([replaced](const std::string&) { return replaced; });
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(ConfigManager::LoadConfigText("Json/GameLevelData")) << '"' << replaced << '"';
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "load text asset error")) << '"' << replaced << '"';
  }
}

TEST_F(ConfigManagerTest, EveryFileIsAskedForOnceInTheFixedOrder) {
  // No text is stored, so every load fails and logs an error; the capture collects those messages.
  platform::ScopedLogCapture quiet;
  ConfigManager::Initialized();
  // The whole list is in the order of character codes, with capitals before small letters. That is
  // why two constant files stand between the tables and the remaining ones come last. A new file
  // has to go in at its sorted place.
  const std::vector<std::string> tables{"BoosterDescCfg",
                                        "CfgActivityCentral",
                                        "CfgActivityDateTime",
                                        "CfgActivityInformation",
                                        "CfgBattlePass",
                                        "CfgBattlePassAttr",
                                        "CfgLogAdRevenue",
                                        "CfgLogCountTriggerPoint",
                                        "CfgNotification",
                                        "CfgNotificationMessage",
                                        "CfgProp"};
  std::vector<std::string> expected;
  for (const auto& name : tables) {
    expected.push_back("gameconfig/json|" + name);
  }
  expected.push_back("gameconfig/const|EscapeMan_idlehint_const");
  expected.push_back("gameconfig/const|EscapeMan_revive_const");
  for (const std::string name : {"EventCodesFacebook",
                                 "EventCodesFirebase",
                                 "FeatureDescCfg",
                                 "FireBaseAdUpAdRevenue",
                                 "GameDirectPurchase",
                                 "GameDirectPurchaseStalls",
                                 "GameFixedLevelData",
                                 "GameGift",
                                 "GameGiftPopConditionFilter",
                                 "GameGiftPopConditionGroup",
                                 "GameGiftStalls",
                                 "GameGoalData",
                                 "GameLevelData",
                                 "GameLevelLoopStage",
                                 "GameRevive",
                                 "GameShapeData",
                                 "GameShopAdBox",
                                 "GameStores",
                                 "LevelDifficulty",
                                 "ReviveTypeUI",
                                 "TypeLabelLevelData",
                                 "UserDifficultyLevel"}) {
    expected.push_back("gameconfig/json|" + name);
  }
  for (const std::string name :
       {"ads_const", "cf_pig_const", "common_const", "fail_dialog_const", "gift_const", "gift_no_ads_const",
        "label_const", "network_inspection_const", "rate_us_const", "sandbox_const", "stamina_const"}) {
    expected.push_back("gameconfig/const|" + name);
  }
  // 11 tables, 2 constant files, 22 tables and 11 constant files. The count guards the lists above
  // against a slip in the test itself.
  ASSERT_EQ(expected.size(), 46u);
  EXPECT_EQ(source_->requests, expected);
}

TEST_F(ConfigManagerTest, MapTablesEnumerateInFileOrderWithTheKeyAsId) {
  // The ids are out of order on purpose: a sorted map would give 1, 2, 10 and fail the checks
  // below.
  PutTable("GameLevelData", R"({"10": {"Icon": 1}, "2": {"Icon": 2}, "1": {"Icon": 3}})");
  ConfigManager::Initialized();
  std::vector<int> keys;
  std::vector<int> icons;
  for (const auto& [id, row] : ConfigManager::GameLevelData()) {
    keys.push_back(id);
    icons.push_back(row.Icon);
  }
  EXPECT_EQ(keys, (std::vector<int>{10, 2, 1}));
  EXPECT_EQ(icons, (std::vector<int>{1, 2, 3}));
}

TEST_F(ConfigManagerTest, ListTablesKeepFileOrder) {
  PutTable("EventCodesFirebase", R"([{"EventName": "b"}, {"EventName": "a"}, {"Other": 1}])");
  ConfigManager::Initialized();
  const auto& events = ConfigManager::EventCodesFirebase();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].EventName, "b");
  EXPECT_EQ(events[1].EventName, "a");
  // A row without the field is still a row; it keeps the default and its place in the list.
  EXPECT_EQ(events[2].EventName, "");
}

TEST_F(ConfigManagerTest, LoadTableJsonReadsAListOrAnIdMapAndIsEmptyForAMissingFile) {
  PutTable("GameLevelData", R"({"10": {"Icon": 1}, "x": {"Icon": 5}, "2": {"Icon": 2}})");
  PutTable("EventCodesFirebase", R"([{"EventName": "b"}, 3, {"EventName": "a"}])");

  // Two type arguments read an object keyed by id, and a single vector type reads a list. Neither
  // call needs Initialized first. The entry with id x and the bare 3 in the list are dropped.
  const auto levels = ConfigManager::LoadTableJson<int, GameLevelData>("Json/GameLevelData");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.front().first, 10);
  EXPECT_EQ(levels.At(2).Icon, 2);

  const auto events =
      ConfigManager::LoadTableJson<std::vector<EventCodesFirebase>>("Json/EventCodesFirebase");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].EventName, "a");

  platform::ScopedLogCapture capture;
  // A missing file gives an empty table and an error, so a caller has to check for rows and not
  // for an exception.
  EXPECT_TRUE((ConfigManager::LoadTableJson<int, GameLevelData>("Json/Absent").empty()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "load text asset error !!!  path: Json/Absent"));
}

TEST_F(ConfigManagerTest, BrokenAndMissingFilesAreLoggedAndTheRestStillLoads) {
  // This text is cut off in the middle, and the 1E999 below is too large for a double. Both make
  // the whole file fail to parse, so no rows are taken from it.
  PutTable("GameFixedLevelData", R"({"1": {"LevelSets": [1]}, )");
  PutTable("GameShapeData", R"({"1": {"MapScaleFix": 1E999}})");
  PutTable("GameStores", R"({"2001": {"Id": 2001, "UsDollor": 1.99}})");
  PutConst("stamina_const", R"({"StaminaReduceValue": 1})");
  platform::ScopedLogCapture capture;
  ConfigManager::Initialized();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "config file Json/GameFixedLevelData: does not parse"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "config file Json/GameShapeData: does not parse"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "path: Json/GameGift replaced: gameconfig/json/GameGift"));
  EXPECT_TRUE(ConfigManager::GameFixedLevelData().empty());
  // GameStores is loaded after the two broken files, so its value shows that a failure does not
  // end the run.
  EXPECT_FLOAT_EQ(ConfigManager::GameStores().At(2001).UsDollor, 1.99f);
  EXPECT_EQ(stamina_const::StaminaReduceValue, 1);
}

TEST_F(ConfigManagerTest, BadRowsAndFieldsAreLoggedAndTheOthersKept) {
  // Id x1 is not a number and row 2 is not an object, so both rows go. In row 3 only fields are
  // lost: 2.5 and the text 7 are refused and leave 0, while 4.0 has no fraction and is accepted as
  // 4.
  PutTable("GameLevelData", R"({"x1": {"Icon": 1}, "2": 5, "3": {"Icon": 2.5, "ShapeId": "7", "GoalId": 4.0},
                               "4": {"Icon": 4}})");
  // This table is declared as a list, so an object is refused as a whole, even if its rows would
  // be readable.
  PutTable("CfgBattlePass", R"({"1": {}})");
  platform::ScopedLogCapture capture;
  ConfigManager::Initialized();
  const auto& levels = ConfigManager::GameLevelData();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.At(3).Icon, 0);
  EXPECT_EQ(levels.At(3).ShapeId, 0);
  EXPECT_EQ(levels.At(3).GoalId, 4);
  EXPECT_EQ(levels.At(4).Icon, 4);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "row id \"x1\" is not a decimal int"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Json/GameLevelData row 2: expected an object"));
  EXPECT_TRUE(
      capture.Contains(LogLevel::Error, "Json/GameLevelData row 3 field Icon: expected a 32-bit integer"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Json/CfgBattlePass: expected array of rows, found object"));
}

TEST_F(ConfigManagerTest, ConstantsFollowTheConversionRules) {
  // Constants are converted more freely than table fields. Halves go to the even neighbour: 2.5
  // gives 2, 3.5 gives 4 and -2.5 gives -2. A bool becomes 1 or 0, numeric text is parsed, and the
  // unknown name is ignored.
  PutConst("stamina_const", R"({"StaminaReduceValue": 2.5, "AddStaminaTime": 1800.0, "MaxStaminaRecover": 3.5,
                               "UnlimitedStaminaLevel": true, "MaxStaminaUpperLimit": "12",
                               "WatchOnceAdGetStaminaNum": false, "BuyStaminaNeedGold": -2.5,
                               "StaminaAdSwitch": true, "Unknown": 9})");
  PutConst("ads_const", R"({"InterstitialUnlockLv": 5, "InterstitialIntervalTime": "30.5"})");
  PutConst("common_const", R"({"IceCubeRatio": [0.6, 0.3], "EnergyAndPropInfo": {"2": 5, "0": 100},
                              "CoinGap": {"10": "coin_a", "100": "coin_b"}, "LevelToMain": 3})");
  ConfigManager::Initialized();
  EXPECT_EQ(stamina_const::StaminaReduceValue, 2);
  EXPECT_EQ(stamina_const::AddStaminaTime, 1800);
  EXPECT_EQ(stamina_const::MaxStaminaRecover, 4);
  EXPECT_EQ(stamina_const::UnlimitedStaminaLevel, 1);
  EXPECT_EQ(stamina_const::MaxStaminaUpperLimit, 12);
  EXPECT_EQ(stamina_const::WatchOnceAdGetStaminaNum, 0);
  EXPECT_EQ(stamina_const::BuyStaminaNeedGold, -2);
  EXPECT_TRUE(stamina_const::StaminaAdSwitch);
  EXPECT_EQ(ads_const::InterstitialUnlockLv, 5);
  EXPECT_FLOAT_EQ(ads_const::InterstitialIntervalTime, 30.5f);
  EXPECT_EQ(common_const::IceCubeRatio, (std::vector<float>{0.6f, 0.3f}));
  ASSERT_EQ(common_const::EnergyAndPropInfo.size(), 2u);
  // Id maps inside constants keep the order of the file too, so 2 comes before 0.
  EXPECT_EQ(common_const::EnergyAndPropInfo.front().first, 2);
  EXPECT_EQ(common_const::EnergyAndPropInfo.At(0), 100);
  EXPECT_EQ(common_const::CoinGap.At(100), "coin_b");
  EXPECT_EQ(common_const::LevelToMain, 3);
}

TEST_F(ConfigManagerTest, UnconvertibleConstantsAreLoggedAndKeepTheirValue) {
  // The first load sets values that differ from the defaults. Without it, a kept value could not
  // be told from a reset one.
  PutConst("stamina_const", R"({"StaminaReduceValue": 1, "AddStaminaTime": 60, "StaminaAdSwitch": true})");
  ConfigManager::Initialized();
  // None of these convert: abc is not a number, 1e12 does not fit an int, a list is not a number,
  // and a bool does not accept 1, although an int accepts true. MaxStaminaRecover was absent from
  // the first load, so it stays at 0.
  PutConst("stamina_const", R"({"StaminaReduceValue": "abc", "AddStaminaTime": 1e12, "StaminaAdSwitch": 1,
                               "MaxStaminaRecover": [1]})");
  platform::ScopedLogCapture capture;
  ConfigManager::Initialized();
  EXPECT_EQ(stamina_const::StaminaReduceValue, 1);
  EXPECT_EQ(stamina_const::AddStaminaTime, 60);
  EXPECT_TRUE(stamina_const::StaminaAdSwitch);
  EXPECT_EQ(stamina_const::MaxStaminaRecover, 0);
  for (const char* field : {"StaminaReduceValue", "AddStaminaTime", "StaminaAdSwitch", "MaxStaminaRecover"}) {
    EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("Const/stamina_const constant ") + field))
        << field;
  }
}

TEST_F(ConfigManagerTest, ConstantsWithoutAMemberKeepTheirValueAcrossAReload) {
  // These defaults hold because the fixture's reset also puts the constants back, not just the
  // tables.
  EXPECT_EQ(common_const::LevelToMain, 0);
  EXPECT_TRUE(common_const::PropUnlockLevel.empty());
  PutConst("common_const", R"({"LevelToMain": 3, "LevelCoinsGet": 20})");
  ConfigManager::Initialized();
  // LevelToMain is missing this time and keeps its 3, since a load writes only the constants it
  // finds. Removing the file altogether, further down, likewise leaves 40 in place.
  PutConst("common_const", R"({"LevelCoinsGet": 40})");
  ConfigManager::Initialized();
  EXPECT_EQ(common_const::LevelToMain, 3);
  EXPECT_EQ(common_const::LevelCoinsGet, 40);
  source_->memory.Remove("gameconfig/const", "common_const");
  platform::ScopedLogCapture quiet;
  ConfigManager::Initialized();
  EXPECT_EQ(common_const::LevelCoinsGet, 40);
}

TEST_F(ConfigManagerTest, ReloadRefillsTheSameContainers) {
  PutTable("GameLevelData", R"({"1": {"Icon": 1}, "2": {"Icon": 2}})");
  ConfigManager::Initialized();
  const auto& held = ConfigManager::GameLevelData();
  PutTable("GameLevelData", R"({"5": {"Icon": 9}})");
  ConfigManager::Initialized();
  // Callers may hold a reference across a reload, so the container must be refilled in place and
  // not replaced. Its rows are not merged, though: id 1 is gone after the second load, unlike a
  // constant that is left out.
  EXPECT_EQ(&held, &ConfigManager::GameLevelData());
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held.At(5).Icon, 9);
  EXPECT_EQ(held.Find(1), nullptr);
  ConfigManager::Clear();
  EXPECT_TRUE(held.empty());
}

TEST_F(ConfigManagerTest, LoadAllConfigsTakesTheFlagThenLoadsThenBuildsTheCatalogue) {
  PutTable("GameStores", R"({"2001": {"Id": 2001}})");
  std::vector<std::string> steps;
  // The hooks note the number of store rows at the time they run, which shows on which side of the
  // load they stand.
  ConfigManager::SetLoadHooks({
      .clear_reload_flag =
          [&] { steps.push_back("flag:" + std::to_string(ConfigManager::GameStores().size())); },
      .direct_purchase_ref_init =
          [&] { steps.push_back("direct:" + std::to_string(ConfigManager::GameStores().size())); },
      .store_ref_init = [&] { steps.push_back("store"); },
  });
  platform::ScopedLogCapture quiet;
  auto task = ConfigManager::LoadAllConfigs(false);
  // Creating the task does no work; it starts with the first Resume.
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(task.Resume());
  // The flag is cleared while the table is still empty, and the purchase hook sees the one loaded
  // row. The other way round, it would build its references from nothing.
  EXPECT_EQ(steps, (std::vector<std::string>{"flag:0", "direct:1", "store"}));
  EXPECT_FLOAT_EQ(task.Progress(), 1.0f);
  // Progress reaches 1 before the task is done. The second Resume ends it and returns false, so a
  // caller has to go on until then and not stop at full progress.
  EXPECT_FALSE(task.IsDone());
  EXPECT_FALSE(task.Resume());
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.HasFailed());
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(ConfigManagerTest, BattlePassRewardsAreParsedOnceAndKept) {
  PutTable("CfgBattlePass", R"([{"Id": 1, "FreeRewardList": "0:100|11:2"}, {"Id": 2}])");
  ConfigManager::Initialized();
  const auto& rows = ConfigManager::CfgBattlePass();
  const auto& first = rows[0].FreeReward();
  EXPECT_EQ(first, (std::vector<RewardData>{{0, 100}, {11, 2}}));
  // The same address means that the second call returns the kept list. Parsing again into a new
  // one would break references like first.
  EXPECT_EQ(&first, &rows[0].FreeReward());
  EXPECT_TRUE(rows[0].PaidReward().empty());
  EXPECT_TRUE(rows[1].FreeReward().empty());
}

TEST_F(ConfigManagerTest, SandboxConstantsChangeNothing) {
  // The file is requested like the others, but its member must not leak into the constant of the
  // same name in common_const.
  PutConst("sandbox_const", R"({"LevelToMain": 9})");
  ConfigManager::Initialized();
  EXPECT_EQ(common_const::LevelToMain, 0);
}

TEST(ConfigManagerLanguageTest, GetStringLangPicksTheLanguageThenEnglish) {
  struct Case {
    std::string text;
    std::string language;
    std::string expected;
  };
  // Entries are split at the bars and then at the first equals sign, so a=b stays whole, and
  // pieces without one are skipped. A name need not match exactly: Chinese serves
  // ChineseSimplified, and the entry with no name serves German before English is tried.
  const Case cases[] = {
      {"English=Hello|Spanish=Hola", "Spanish", "Hola"},
      {"English=Hello|Spanish=Hola", "German", "Hello"},
      {"Spanish=Hola|Chinese=Ni hao", "ChineseSimplified", "Ni hao"},
      {"Spanish=Hola||broken|English=a=b", "French", "a=b"},
      {"=Everyone|English=Hello", "German", "Hello"},
      {"Spanish=Hola", "German", "GetStringLang: no cfg:Spanish=Hola"},
      {"", "German", "GetStringLang: no cfg:"},
  };
  for (const auto& c : cases) {
    platform::ScopedLogCapture capture;
    EXPECT_EQ(ConfigManager::GetStringLang(c.text, c.language), c.expected) << c.text << " / " << c.language;
    // The error must appear exactly in the cases that return the fallback text, so both directions
    // are checked at once.
    EXPECT_EQ(capture.Contains(LogLevel::Error, "GetStringLang: no cfg:"),
              c.expected.starts_with("GetStringLang"));
  }
}

}  // namespace
}  // namespace escape
