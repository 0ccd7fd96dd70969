/*
 * Turns the user-group JSON table into filters, groups and rules in a UserLabelManager. LoadConfig
 * first checks that the document is an object with the three lists, then TableReader reads
 * filters, groups and rules in that order. The order matters: groups are checked against the
 * filters already added, and the groups' rule names can be checked only once the rules are in.
 * Broken rows end the load, while references to undefined names only warn.
 */
#include "playerdata/UserLabelConfigLoader.h"

#include <charconv>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ConfigManager.h"
#include "platform/core/Log.h"
#include "playerdata/ConfigPathCheck.h"
#include "playerdata/IntegerNumberLabelFilter.h"
#include "playerdata/StringNumberLabelFilter.h"
#include "playerdata/UserLabelManager.h"

namespace escape {
namespace {

using Json = nlohmann::ordered_json;

// Adds the rows to the manager in table order; the first bad row ends the load and what came before stays.
struct TableReader {
  UserLabelManager& manager;

  // Returns false in every case, so a reader can log and fail in one expression, as in "return
  // Add(...) || Bad(...)". The row number counts from 0.
  static bool Bad(std::string_view list, std::size_t row, std::string_view reason) {
    platform::Log::Error("UserGroup ", list, "[", row, "]: ", reason,
                         "; the rest of the table is not loaded");
    return false;
  }

  // Gives null for a missing key and also for a row that is not an object, since find returns end
  // there. The pointer refers into the document and is valid only as long as that is.
  static const Json* Member(const Json& row, std::string_view key) {
    const auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
  }
  static std::optional<std::string> Text(const Json& row, std::string_view key) {
    const Json* member = Member(row, key);
    return member != nullptr && member->is_string() ? std::optional(member->get<std::string>())
                                                    : std::nullopt;
  }
  // Nothing is returned when the member is missing, is not an array or holds an item of another
  // kind; an empty array is a valid, empty list.
  static std::optional<std::vector<std::string>> TextList(const Json& row, std::string_view key) {
    const Json* member = Member(row, key);
    if (member == nullptr || !member->is_array()) {
      return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& item : *member) {
      if (item.is_string()) {
        // Whole numbers are accepted and kept as text, so 12 and "12" give the same target. An
        // item such as 1.5 or true refuses the whole list.
        texts.push_back(item.get<std::string>());
      } else if (item.is_number_integer()) {
        texts.push_back(item.dump());
      } else {
        return std::nullopt;
      }
    }
    return texts;
  }
  // The whole text must be one int: "-5" reads as -5, while "", "12a", " 5", "+5" and "2147483648"
  // give nothing.
  static std::optional<int> Integer(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
  }

  // An unknown method is the filter's first one (logged by the filter); a filter without targets never
  // passes.
  bool ReadFilter(const Json& row, std::size_t index) {
    const auto name = Text(row, "name");
    const auto field = Text(row, "field");
    const auto type = Text(row, "type");
    const auto method = Text(row, "method");
    const auto targets = TextList(row, "targets");
    if (!row.is_object() || !name || name->empty() || !field || !type || !method || !targets) {
      return Bad("filters", index, "needs a name, field, type, method and a list of targets");
    }
    std::unique_ptr<IUserLabelFilter> filter;
    // Only the exact text "String" selects the text filter; every other type takes the integer
    // filter, whose targets must all convert.
    if (*type == "String") {
      filter = std::make_unique<StringNumberLabelFilter>(*name, *field, *targets, *method);
    } else {
      std::vector<int> numbers;
      for (const std::string& target : *targets) {
        const auto number = Integer(target);
        if (!number) {
          return Bad("filters", index, "the target \"" + target + "\" is not a whole number");
        }
        numbers.push_back(*number);
      }
      filter = std::make_unique<IntegerNumberLabelFilter>(*name, *field, std::move(numbers), *method);
    }
    // AddFilter refuses a name already present. The message uses the local name because the filter
    // has been moved away by then.
    return manager.AddFilter(std::move(filter)) ||
           Bad("filters", index, "the name " + *name + " is used twice");
  }

  bool ReadGroup(const Json& row, std::size_t index) {
    const auto required = TextList(row, "filters-required");
    const auto excluded = TextList(row, "filters-excluded");
    const auto rule = Text(row, "rule");
    // A row that is not an object has no priority, so it falls into the same refusal as one with
    // missing members.
    const Json* priority = row.is_object() ? Member(row, "priority") : nullptr;
    if (!required || !excluded || !rule || priority == nullptr || !priority->is_number_integer()) {
      return Bad("groups", index, "needs filters-required, filters-excluded, an integer priority and a rule");
    }
    UserLabelGroup group;
    group.Priority = priority->get<int>();
    group.RuleName = *rule;
    // Loops over pointers to the two lists to avoid copying them. An undefined filter is only a
    // warning, and its name is still added to the group below.
    for (const auto* names : {&*required, &*excluded}) {
      for (const std::string& name : *names) {
        if (!manager.Filters().contains(name)) {
          platform::Log::Warning("UserGroup groups[", index, "]: the filter ", name,
                                 " is not defined; the group never matches");
        }
      }
    }
    for (const std::string& name : *required) {
      group.AddIncludedFilter(name);
    }
    for (const std::string& name : *excluded) {
      group.AddExcludedFilter(name);
    }
    manager.AddGroup(std::move(group));
    return true;
  }

  // A replacement must name a configuration file of the content: the table may come with a patch.
  bool ReadRule(const Json& row, std::size_t index) {
    const auto name = Text(row, "name");
    const Json* replacements = row.is_object() ? Member(row, "replacements") : nullptr;
    if (!name || name->empty() || replacements == nullptr || !replacements->is_object()) {
      return Bad("rules", index, "needs a name and an object of replacements");
    }
    auto rule = std::make_shared<UserRule>(*name);
    for (const auto& [origin, replacement] : replacements->items()) {
      // The string check must come first, because get<std::string> throws on any other JSON type.
      // Both the replaced path and its replacement have to pass the path check.
      if (!replacement.is_string() || !ConfigPathCheck::IsConfigFilePath(origin) ||
          !ConfigPathCheck::IsConfigFilePath(replacement.get<std::string>())) {
        return Bad("rules", index,
                   "the replacement of \"" + origin + "\" does not name a configuration file");
      }
      rule->AddReplacement(origin, replacement.get<std::string>());
    }
    // The rule is added only after all its replacements passed, so a refused row leaves no partial
    // rule behind. An empty replacements object is accepted.
    return manager.AddRule(std::move(rule)) || Bad("rules", index, "the name " + *name + " is used twice");
  }

  // Needs the complete rule list, so it runs after the last row; during ReadGroup every rule would
  // still look undefined.
  void WarnOfMissingRules() const {
    for (std::size_t index = 0; index < manager.Groups().size(); ++index) {
      const std::string& rule = manager.Groups()[index].RuleName;
      if (!manager.Rules().contains(rule)) {
        platform::Log::Warning("UserGroup groups[", index, "]: the rule ", rule,
                               " is not defined; the group gives no rule");
      }
    }
  }
};

}  // namespace

// Loads the table at kConfigPath into the shared manager. When it cannot be read, the manager is
// told to keep the matched rule and nothing is added.
bool UserLabelConfigLoader::LoadConfig() {
  const auto document = ConfigManager::LoadJson(kConfigPath);
  if (!document) {
    platform::Log::Error("UserGroup LoadJson Err");
    UserLabelManager::Instance().KeepMatchedRuleOnRefresh();
    return false;
  }
  return LoadConfig(*document, UserLabelManager::Instance());
}

bool UserLabelConfigLoader::LoadConfig(const nlohmann::ordered_json& document, UserLabelManager& manager) {
  // For a document refused as a whole, before any row is read: logs, keeps the matched rule and
  // gives the false that the caller returns.
  const auto refuse = [&manager](std::string_view message) {
    platform::Log::Error(message);
    manager.KeepMatchedRuleOnRefresh();
    return false;
  };
  if (!document.is_object()) {
    return refuse("UserGroup LoadJson Err");
  }
  for (const auto& [key, message] :
       {std::pair{"filters", "UserGroup Filters Err"}, std::pair{"groups", "UserGroup Groups Err"},
        std::pair{"rules", "UserGroup Rules Err"}}) {
    // All three lists are checked before the first row is added. The contains test comes first
    // because operator[] on a const document requires the key to exist.
    if (!document.contains(key) || !document[key].is_array()) {
      return refuse(message);
    }
  }
  TableReader reader{manager};
  // Runs one row reader over one list and stops at its first false. An empty list succeeds.
  const auto read_all = [&](const char* list, auto read) {
    for (std::size_t index = 0; index < document[list].size(); ++index) {
      if (!(reader.*read)(document[list][index], index)) {
        return false;
      }
    }
    return true;
  };
  // The && chain skips the later lists after a failure: if filters[2] is bad, filters 0 and 1 are
  // added, no group or rule is read, and the result is false.
  const bool whole = read_all("filters", &TableReader::ReadFilter) &&
                     read_all("groups", &TableReader::ReadGroup) && read_all("rules", &TableReader::ReadRule);
  if (whole) {
    reader.WarnOfMissingRules();
  }
  return whole;
}

}  // namespace escape
