/*
 * Loads the game's configuration tables and constant groups from JSON texts and picks language
 * texts out of combined strings. LoadAllConfigs runs the hooks around Initialized, which clears
 * the tables and runs each loader in the fixed list. A loader's path goes through GetFullPath, the
 * optional replacer and the text source before it is parsed. The source, replacer and hooks share
 * one static state, so they must be set before loading starts. Failures are logged and loading
 * goes on with the next entry.
 */
#include "framework/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "framework/ConstGroupReader.h"
#include "framework/ConstGroups.h"
#include "platform/core/Log.h"
#include "platform/system/BlankText.h"

namespace escape {
namespace {

// What the game plugs in from outside; an empty member is allowed and is checked before use.
struct ConfigState {
  std::shared_ptr<ITextAssetSource> source;
  ConfigManager::PathReplacer replacer;
  ConfigLoadHooks hooks;
};

// Created on first call, so the setters work however early they run.
ConfigState& State() {
  static ConfigState state;
  return state;
}

// The character passes as unsigned because std::tolower is undefined for negative values.
std::string ToLowerAscii(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Calling an empty std::function would throw, so unset hooks are passed over.
void RunHook(const std::function<void()>& hook) {
  if (hook) {
    hook();
  }
}

struct ConfigLoader {
  std::string_view name;
  std::function<void()> load;
};

// The loader keeps a reference to the table and a view of the name, so both must outlive it; the
// static tables and the string literals in the list do.
template <typename Record>
ConfigLoader MapTable(std::string_view name, OrderedIntMap<Record>& table) {
  return {name,
          [name, &table] { table = ConfigManager::LoadTableJson<int, Record>("Json/" + std::string(name)); }};
}

template <typename Record>
ConfigLoader ListTable(std::string_view name, std::vector<Record>& table) {
  return {name, [name, &table] {
            table = ConfigManager::LoadTableJson<std::vector<Record>>("Json/" + std::string(name));
          }};
}

// Constants are written into their fields rather than into ConfigTables, so this loader has no
// table to fill.
ConfigLoader ConstGroup(std::string_view name, std::span<const ConstField> fields) {
  return {name, [name, fields] { ConfigManager::ParseConstJson(fields, "Const/" + std::string(name)); }};
}

// The ordinal order of the names (upper case before lower case). Built once: the tables never move.
const std::vector<ConfigLoader>& Loaders(ConfigTables& tables) {
  static const std::vector<ConfigLoader> loaders{
      MapTable("BoosterDescCfg", tables.BoosterDescCfg),
      MapTable("CfgActivityCentral", tables.CfgActivityCentral),
      MapTable("CfgActivityDateTime", tables.CfgActivityDateTime),
      MapTable("CfgActivityInformation", tables.CfgActivityInformation),
      ListTable("CfgBattlePass", tables.CfgBattlePass),
      MapTable("CfgBattlePassAttr", tables.CfgBattlePassAttr),
      ListTable("CfgLogAdRevenue", tables.CfgLogAdRevenue),
      ListTable("CfgLogCountTriggerPoint", tables.CfgLogCountTriggerPoint),
      ListTable("CfgNotification", tables.CfgNotification),
      ListTable("CfgNotificationMessage", tables.CfgNotificationMessage),
      MapTable("CfgProp", tables.CfgProp),
      ConstGroup("EscapeMan_idlehint_const", EscapeMan_idlehint_const::Fields()),
      ConstGroup("EscapeMan_revive_const", EscapeMan_revive_const::Fields()),
      MapTable("EventCodesFacebook", tables.EventCodesFacebook),
      ListTable("EventCodesFirebase", tables.EventCodesFirebase),
      MapTable("FeatureDescCfg", tables.FeatureDescCfg),
      MapTable("FireBaseAdUpAdRevenue", tables.FireBaseAdUpAdRevenue),
      MapTable("GameDirectPurchase", tables.GameDirectPurchase),
      MapTable("GameDirectPurchaseStalls", tables.GameDirectPurchaseStalls),
      MapTable("GameFixedLevelData", tables.GameFixedLevelData),
      MapTable("GameGift", tables.GameGift),
      MapTable("GameGiftPopConditionFilter", tables.GameGiftPopConditionFilter),
      MapTable("GameGiftPopConditionGroup", tables.GameGiftPopConditionGroup),
      MapTable("GameGiftStalls", tables.GameGiftStalls),
      MapTable("GameGoalData", tables.GameGoalData),
      MapTable("GameLevelData", tables.GameLevelData),
      MapTable("GameLevelLoopStage", tables.GameLevelLoopStage),
      MapTable("GameRevive", tables.GameRevive),
      MapTable("GameShapeData", tables.GameShapeData),
      MapTable("GameShopAdBox", tables.GameShopAdBox),
      MapTable("GameStores", tables.GameStores),
      MapTable("LevelDifficulty", tables.LevelDifficulty),
      MapTable("ReviveTypeUI", tables.ReviveTypeUI),
      MapTable("TypeLabelLevelData", tables.TypeLabelLevelData),
      MapTable("UserDifficultyLevel", tables.UserDifficultyLevel),
      ConstGroup("ads_const", ads_const::Fields()),
      ConstGroup("cf_pig_const", cf_pig_const::Fields()),
      ConstGroup("common_const", common_const::Fields()),
      ConstGroup("fail_dialog_const", fail_dialog_const::Fields()),
      ConstGroup("gift_const", gift_const::Fields()),
      ConstGroup("gift_no_ads_const", gift_no_ads_const::Fields()),
      ConstGroup("label_const", label_const::Fields()),
      ConstGroup("network_inspection_const", network_inspection_const::Fields()),
      ConstGroup("rate_us_const", rate_us_const::Fields()),
      ConstGroup("sandbox_const", sandbox_const::Fields()),
      ConstGroup("stamina_const", stamina_const::Fields()),
  };
  return loaders;
}

}  // namespace

ConfigTables& ConfigManager::MutableTables() {
  static ConfigTables tables;
  return tables;
}

void ConfigManager::SetTextSource(std::shared_ptr<ITextAssetSource> source) {
  State().source = std::move(source);
}

void ConfigManager::SetPathReplacer(PathReplacer replacer) {
  State().replacer = std::move(replacer);
}

void ConfigManager::SetLoadHooks(ConfigLoadHooks hooks) {
  State().hooks = std::move(hooks);
}

void ConfigManager::Reset() {
  Clear();
  // A constant group added to the loader list must be added here too, or its values survive a
  // reset.
  for (const auto fields :
       {EscapeMan_idlehint_const::Fields(), EscapeMan_revive_const::Fields(), ads_const::Fields(),
        cf_pig_const::Fields(), common_const::Fields(), fail_dialog_const::Fields(), gift_const::Fields(),
        gift_no_ads_const::Fields(), label_const::Fields(), network_inspection_const::Fields(),
        rate_us_const::Fields(), sandbox_const::Fields(), stamina_const::Fields()}) {
    ConstGroupReader::Reset(fields);
  }
  // Also drops the source, replacer and hooks; they have to be set again before the next load.
  State() = ConfigState{};
}

// The reference hooks come after Initialized because the tables are filled only then. Progress is
// reported once, as 1, when all the work is done.
platform::ProgressTask ConfigManager::LoadAllConfigs(bool /*is_reload_init*/) {
  RunHook(State().hooks.clear_reload_flag);
  Initialized();
  RunHook(State().hooks.direct_purchase_ref_init);
  RunHook(State().hooks.store_ref_init);
  co_yield 1.0f;
}

void ConfigManager::Initialized() {
  Clear();
  for (const ConfigLoader& loader : Loaders(MutableTables())) {
    // One failing file must not stop the rest. Its table stays as Clear left it, because the
    // assignment happens only after a load returns.
    try {
      loader.load();
    } catch (const std::exception& error) {
      platform::Log::Error("config ", loader.name, ": load failed: ", error.what());
    }
  }
}

void ConfigManager::Clear() {
  MutableTables().Clear();
}

// Only the folder is lowered and the file name keeps its case: "Json/CfgProp" becomes
// "gameconfig/json/CfgProp". A path without a folder, such as "CfgProp" or "/CfgProp", gives an
// empty result.
std::string ConfigManager::GetFullPath(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0) {
    return {};
  }
  return "gameconfig/" + ToLowerAscii(path.substr(0, slash)) + "/" + std::string(path.substr(slash + 1));
}

std::optional<std::string> ConfigManager::LoadConfigText(std::string_view path) {
  const std::string full = GetFullPath(path);
  const ConfigState& state = State();
  // The replacer sees the full path, with the "gameconfig/" prefix, and its result is used in
  // place of that path.
  const std::string replaced = state.replacer ? state.replacer(full) : full;
  const auto slash = replaced.rfind('/');
  std::optional<std::string> text;
  // The last slash splits the path into a folder and an asset name, and both the folder and a
  // source are needed to ask for a text.
  if (!platform::IsBlank(replaced) && slash != std::string::npos && slash > 0 && state.source) {
    // The folder is lowered again because a replacer may return one with capitals.
    text = state.source->LoadTextAsset(ToLowerAscii(std::string_view(replaced).substr(0, slash)),
                                       replaced.substr(slash + 1));
  }
  if (!text) {
    platform::Log::Error("load text asset error !!!  path: ", path, " replaced: ", replaced);
  }
  return text;
}

// A missing text and bad JSON both come back as nullopt, already logged, so callers have one
// failure case to handle.
std::optional<nlohmann::ordered_json> ConfigManager::LoadJson(std::string_view path) {
  const auto text = LoadConfigText(path);
  if (!text) {
    return std::nullopt;
  }
  try {
    return nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::ordered_json::exception& error) {
    // Syntax errors, and numbers no double holds, which the parser reports apart.
    platform::Log::Error("config file ", path, ": does not parse: ", error.what());
    return std::nullopt;
  }
}

void ConfigManager::ParseConstJson(std::span<const ConstField> fields, std::string_view path) {
  // When the document cannot be loaded, the group's fields keep the values they had.
  if (const auto document = LoadJson(path)) {
    ConstGroupReader::Read(*document, path, fields);
  }
}

// Picks one text from entries written "language=text" and joined by "|". From
// "English=Play|German=Spielen", "German" gives "Spielen" and "French" falls back to "Play".
std::string ConfigManager::GetStringLang(std::string_view str_lang, std::string_view language_name) {
  std::optional<std::string_view> english;
  std::size_t start = 0;
  // The bound includes the size so that an empty last entry is still visited; the last entry moves
  // start to size + 1, which ends the loop.
  while (start <= str_lang.size()) {
    auto end = str_lang.find('|', start);
    if (end == std::string_view::npos) {
      end = str_lang.size();
    }
    const std::string_view entry = str_lang.substr(start, end - start);
    start = end + 1;
    // The text may hold "=" itself; an entry without a language would match every language.
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      continue;
    }
    const std::string_view language = entry.substr(0, equals);
    const std::string_view text = entry.substr(equals + 1);
    // The entry's language need only occur within the requested name, so "Chinese" matches
    // "ChineseSimplified". The first match wins, so a more specific entry has to stand before a
    // general one.
    if (language_name.find(language) != std::string_view::npos) {
      return std::string(text);
    }
    // Remembered but not returned yet, since a later entry may still match the requested language.
    if (!english && language == "English") {
      english = text;
    }
  }
  if (english) {
    return std::string(*english);
  }
  // The message is also the return value, so a caller that displays the result shows the error
  // text.
  std::string error = "GetStringLang: no cfg:" + std::string(str_lang);
  platform::Log::Error(error);
  return error;
}

}  // namespace escape
