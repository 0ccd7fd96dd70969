/*
 * Checks the content on disk: a language key that a template or a configuration table refers to
 * must have an entry in each configured language. One half gathers the used keys with their place
 * of use, first by walking the template files and then from a fixed list of table fields. The
 * other half reads the language list and the key set of each language. The two tests compare these
 * collections and report each gap by language and key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace escape {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = ESCAPE_CONTENT_DIR;

// A missing or malformed file gives a discarded JSON value instead of an exception, so callers
// learn of it by testing the result, as with contains or is_object.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Every "key" of a language label component in a template, with the template it stands in.
void CollectTemplateKeys(const nlohmann::json& node, const std::string& where,
                         std::map<std::string, std::string>& keys) {
  if (node.is_object()) {
    const auto type = node.find("type");
    if (type != node.end() && type->is_string() && (*type == "LanguageText" || *type == "LanguageRichText")) {
      const auto fields = node.find("fields");
      if (fields != node.end() && fields->contains("key") && (*fields)["key"].is_string()) {
        // emplace keeps the first entry, so a key used in several places is reported with just one
        // of them.
        keys.emplace((*fields)["key"].get<std::string>(), where);
      }
    }
  }
  // The search goes on below a matching node too, through objects and arrays alike, so nested
  // components are found.
  if (node.is_structured()) {
    for (const auto& child : node) {
      CollectTemplateKeys(child, where, keys);
    }
  }
}

// The fields of the configuration tables (rows keyed by id) and constant groups that hold language keys.
struct KeyField {
  std::string File;
  std::string Field;
  // True when Field stands at the top level of the file, false when each row may carry its own
  // value.
  bool IsConstGroup = false;
};

const std::vector<KeyField>& KeyFields() {
  static const std::vector<KeyField> fields{
      {"json/FeatureDescCfg.json", "Desc"},
      {"json/ReviveTypeUI.json", "TileLangKey"},
      {"json/ReviveTypeUI.json", "RevivePackHintKey"},
      {"json/CfgActivityInformation.json", "ActivityNameLanguageKey"},
      {"const/fail_dialog_const.json", "FailBannerTitle_Revive", true},
      {"const/fail_dialog_const.json", "FailBannerTitle_GoldPass", true},
  };
  return fields;
}

// Language key -> where the content uses it.
std::map<std::string, std::string> KeysTheContentUses() {
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / "resources")) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      CollectTemplateKeys(ReadJson(entry.path()), fs::relative(entry.path(), kContent).string(), keys);
    }
  }
  for (const KeyField& field : KeyFields()) {
    const nlohmann::json table = ReadJson(kContent / "gameconfig" / field.File);
    const std::string where = field.File + " " + field.Field;
    if (field.IsConstGroup) {
      // EXPECT is used because ASSERT returns without a value and does not compile in a function
      // that returns a map; the check after it then guards the lookup.
      EXPECT_TRUE(table.contains(field.Field)) << where << " is missing";
      if (table.contains(field.Field)) {
        keys.emplace(table[field.Field].get<std::string>(), where);
      }
      continue;
    }
    for (const auto& [id, row] : table.items()) {
      if (row.contains(field.Field) && row[field.Field].is_string()) {
        keys.emplace(row[field.Field].get<std::string>(), where + " of row " + id);
      }
    }
  }
  return keys;
}

// Language name -> its texts, for every language the game offers.
std::map<std::string, std::set<std::string>> ShippedLanguages() {
  std::map<std::string, std::set<std::string>> languages;
  const fs::path folder = kContent / "gameconfig" / "multilingual";
  const nlohmann::json config = ReadJson(folder / "LanguageConfig.json");
  for (const auto& [code, language] : config.items()) {
    const std::string name = language.at("Name").get<std::string>();
    const nlohmann::json texts = ReadJson(folder / (name + ".json"));
    EXPECT_TRUE(texts.is_object()) << name << ".json (language " << code << ") is missing or broken";
    // Two rows naming the same language share one set, so loading its file again adds nothing.
    std::set<std::string>& keys = languages[name];
    for (const auto& [key, text] : texts.items()) {
      keys.insert(key);
    }
  }
  return languages;
}

TEST(LanguageKeysTest, EveryLanguageCarriesEveryKeyTheTemplatesAndTablesUse) {
  const std::map<std::string, std::string> used = KeysTheContentUses();
  // With nothing collected the loops below would pass without checking anything, so one known key
  // must be present first.
  ASSERT_TRUE(used.contains("Feature_Desc_1")) << "the walk does not reach the tables";
  for (const auto& [language, keys] : ShippedLanguages()) {
    for (const auto& [key, where] : used) {
      EXPECT_TRUE(keys.contains(key)) << language << " has no text for \"" << key << "\" (" << where << ")";
    }
  }
}

TEST(LanguageKeysTest, EveryLanguageCarriesEveryKeyOfTheFirstLanguage) {
  const std::map<std::string, std::set<std::string>> languages = ShippedLanguages();
  ASSERT_GE(languages.size(), 2u);
  // The comparison runs one way: a language may hold extra keys, but must have all the English
  // ones.
  const std::set<std::string>& reference = languages.at("English");
  for (const auto& [language, keys] : languages) {
    for (const std::string& key : reference) {
      EXPECT_TRUE(keys.contains(key)) << language << " has no text for \"" << key << "\"";
    }
  }
}

}  // namespace
}  // namespace escape
