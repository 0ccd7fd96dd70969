#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/ConfigTableReader.h"
#include "framework/ConfigTables.h"
#include "framework/ConstField.h"
#include "framework/ITextAssetSource.h"
#include "platform/task/ProgressTask.h"

namespace escape {

// Steps the configuration load needs from features above the framework; each may be left empty.
struct ConfigLoadHooks {
  std::function<void()> clear_reload_flag;         // the reload request is taken
  std::function<void()> direct_purchase_ref_init;  // GameDirectPurchaseRef.Init, after the tables
  std::function<void()> store_ref_init;            // GameStoreRef.Init, after the direct purchases
};

// Loads the configuration tables and constant groups from "gameconfig/..." text assets and reads other
// JSON configuration files for the features. Tables are read-only between loads; a reader may keep a
// reference to a table, which a later load empties and refills in place. Main thread only.
class ConfigManager {
 public:
  // Maps a full configuration path to the one this player uses; identity when unset.
  using PathReplacer = std::function<std::string(const std::string& full_path)>;

  // Without a source every file is missing.
  static void SetTextSource(std::shared_ptr<ITextAssetSource> source);
  static void SetPathReplacer(PathReplacer replacer);
  static void SetLoadHooks(ConfigLoadHooks hooks);
  // Empty tables, zeroed constant groups, no source, identity replacer, no hooks.
  static void Reset();

  // The loading step, resumed by its driver: the first resumption takes the reload request, loads
  // everything, builds the store catalogue and yields 1; the next one ends the task.
  static platform::ProgressTask LoadAllConfigs(bool is_reload_init);
  // Clear, then every table and constant group in their fixed order; a failed file never stops the rest.
  static void Initialized();
  // Empties every table in place; constant groups keep their values.
  static void Clear();

  // "Json/GameLevelData" -> "gameconfig/json/GameLevelData"; empty when the path has no "/" after its first
  // character.
  static std::string GetFullPath(std::string_view path);
  // The text of a configuration file, or nullopt (logged) when it cannot be found.
  static std::optional<std::string> LoadConfigText(std::string_view path);
  static std::optional<std::string> LoadTextAsset(std::string_view path) { return LoadConfigText(path); }
  // The parsed file in document order, or nullopt when it is missing or does not parse (both logged).
  static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
  // A table file in file order: `LoadTableJson<std::vector<Record>>(file)` gives the rows of a list table,
  // `LoadTableJson<int, Record>(file)` those of an id-keyed table. Empty when the file is missing or does not
  // parse; rows that cannot be read are logged and left out.
  template <typename List>
  static List LoadTableJson(std::string_view file) {
    List table;
    if (const auto document = LoadJson(file)) {
      ConfigTableReader::ReadList(*document, file, table);
    }
    return table;
  }
  template <typename Key, typename Record>
  static OrderedIntMap<Record> LoadTableJson(std::string_view file) {
    static_assert(std::is_same_v<Key, int>, "table ids are ints");
    OrderedIntMap<Record> table;
    if (const auto document = LoadJson(file)) {
      ConfigTableReader::ReadMap(*document, file, table);
    }
    return table;
  }
  static void ParseConstJson(std::span<const ConstField> fields, std::string_view path);
  // The text for the language out of "language=text|language=text"; English when the language has none.
  static std::string GetStringLang(std::string_view str_lang, std::string_view language_name);

  static const OrderedIntMap<escape::BoosterDescCfg>& BoosterDescCfg() {
    return MutableTables().BoosterDescCfg;
  }
  static const OrderedIntMap<escape::CfgActivityCentral>& CfgActivityCentral() {
    return MutableTables().CfgActivityCentral;
  }
  static const OrderedIntMap<escape::CfgActivityDateTime>& CfgActivityDateTime() {
    return MutableTables().CfgActivityDateTime;
  }
  static const OrderedIntMap<escape::CfgActivityInformation>& CfgActivityInformation() {
    return MutableTables().CfgActivityInformation;
  }
  static const std::vector<escape::CfgBattlePass>& CfgBattlePass() { return MutableTables().CfgBattlePass; }
  static const OrderedIntMap<escape::CfgBattlePassAttr>& CfgBattlePassAttr() {
    return MutableTables().CfgBattlePassAttr;
  }
  static const std::vector<escape::CfgLogAdRevenue>& CfgLogAdRevenue() {
    return MutableTables().CfgLogAdRevenue;
  }
  static const std::vector<escape::CfgLogCountTriggerPoint>& CfgLogCountTriggerPoint() {
    return MutableTables().CfgLogCountTriggerPoint;
  }
  static const std::vector<escape::CfgNotification>& CfgNotification() {
    return MutableTables().CfgNotification;
  }
  static const std::vector<escape::CfgNotificationMessage>& CfgNotificationMessage() {
    return MutableTables().CfgNotificationMessage;
  }
  static const OrderedIntMap<escape::CfgProp>& CfgProp() { return MutableTables().CfgProp; }
  static const OrderedIntMap<escape::EventCodesFacebook>& EventCodesFacebook() {
    return MutableTables().EventCodesFacebook;
  }
  static const std::vector<escape::EventCodesFirebase>& EventCodesFirebase() {
    return MutableTables().EventCodesFirebase;
  }
  static const OrderedIntMap<escape::FeatureDescCfg>& FeatureDescCfg() {
    return MutableTables().FeatureDescCfg;
  }
  static const OrderedIntMap<escape::FireBaseAdUpAdRevenue>& FireBaseAdUpAdRevenue() {
    return MutableTables().FireBaseAdUpAdRevenue;
  }
  static const OrderedIntMap<escape::GameDirectPurchase>& GameDirectPurchase() {
    return MutableTables().GameDirectPurchase;
  }
  static const OrderedIntMap<escape::GameDirectPurchaseStalls>& GameDirectPurchaseStalls() {
    return MutableTables().GameDirectPurchaseStalls;
  }
  static const OrderedIntMap<escape::GameFixedLevelData>& GameFixedLevelData() {
    return MutableTables().GameFixedLevelData;
  }
  static const OrderedIntMap<escape::GameGift>& GameGift() { return MutableTables().GameGift; }
  static const OrderedIntMap<escape::GameGiftPopConditionFilter>& GameGiftPopConditionFilter() {
    return MutableTables().GameGiftPopConditionFilter;
  }
  static const OrderedIntMap<escape::GameGiftPopConditionGroup>& GameGiftPopConditionGroup() {
    return MutableTables().GameGiftPopConditionGroup;
  }
  static const OrderedIntMap<escape::GameGiftStalls>& GameGiftStalls() {
    return MutableTables().GameGiftStalls;
  }
  static const OrderedIntMap<escape::GameGoalData>& GameGoalData() { return MutableTables().GameGoalData; }
  static const OrderedIntMap<escape::GameLevelData>& GameLevelData() { return MutableTables().GameLevelData; }
  static const OrderedIntMap<escape::GameLevelLoopStage>& GameLevelLoopStage() {
    return MutableTables().GameLevelLoopStage;
  }
  static const OrderedIntMap<escape::GameRevive>& GameRevive() { return MutableTables().GameRevive; }
  static const OrderedIntMap<escape::GameShapeData>& GameShapeData() { return MutableTables().GameShapeData; }
  static const OrderedIntMap<escape::GameShopAdBox>& GameShopAdBox() { return MutableTables().GameShopAdBox; }
  static const OrderedIntMap<escape::GameStores>& GameStores() { return MutableTables().GameStores; }
  static const OrderedIntMap<escape::LevelDifficulty>& LevelDifficulty() {
    return MutableTables().LevelDifficulty;
  }
  static const OrderedIntMap<escape::ReviveTypeUI>& ReviveTypeUI() { return MutableTables().ReviveTypeUI; }
  static const OrderedIntMap<escape::TypeLabelLevelData>& TypeLabelLevelData() {
    return MutableTables().TypeLabelLevelData;
  }
  static const OrderedIntMap<escape::UserDifficultyLevel>& UserDifficultyLevel() {
    return MutableTables().UserDifficultyLevel;
  }

 private:
  static ConfigTables& MutableTables();
};

}  // namespace escape
