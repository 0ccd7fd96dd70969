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

struct TableReader {
  std::vector<std::unique_ptr<IUserLabelFilter>> filters;
  std::vector<UserLabelGroup> groups;
  std::vector<std::shared_ptr<const UserRule>> rules;
  std::set<std::string> filter_names;
  std::set<std::string> rule_names;
  bool is_sound = true;

  void Bad(std::string_view list, std::size_t row, std::string_view reason) {
    platform::Log::Error("UserGroup ", list, "[", row, "]: ", reason);
    is_sound = false;
  }

  static const Json* Member(const Json& row, std::string_view key) {
    const auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
  }
  static std::optional<std::string> Text(const Json& row, std::string_view key) {
    const Json* member = Member(row, key);
    return member != nullptr && member->is_string() ? std::optional(member->get<std::string>())
                                                    : std::nullopt;
  }
  static std::optional<std::vector<std::string>> TextList(const Json& row, std::string_view key) {
    const Json* member = Member(row, key);
    if (member == nullptr || !member->is_array()) {
      return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& item : *member) {
      if (item.is_string()) {
        texts.push_back(item.get<std::string>());
      } else if (item.is_number_integer()) {
        texts.push_back(item.dump());
      } else {
        return std::nullopt;
      }
    }
    return texts;
  }
  static std::optional<int> Integer(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
  }

  void ReadFilter(const Json& row, std::size_t index) {
    const auto name = Text(row, "name");
    const auto field = Text(row, "field");
    const auto type = Text(row, "type");
    const auto method = Text(row, "method");
    const auto targets = TextList(row, "targets");
    if (!row.is_object() || !name || name->empty() || !field || !type || !method || !targets) {
      return Bad("filters", index, "needs a name, field, type, method and a list of targets");
    }
    if (!filter_names.insert(*name).second) {
      return Bad("filters", index, "the name " + *name + " is used twice");
    }
    if (targets->empty()) {
      return Bad("filters", index, "no targets");
    }
    if (*type == "String") {
      for (const std::string& target : *targets) {
        if (target.empty()) {
          return Bad("filters", index, "an empty target would match every label");
        }
      }
      if (!StringNumberLabelFilter::ParseMethod(*method, StringNumberLabelFilter::kMethodNames)) {
        return Bad("filters", index, "unknown method " + *method);
      }
      filters.push_back(std::make_unique<StringNumberLabelFilter>(*name, *field, *targets, *method));
      return;
    }
    std::vector<int> numbers;
    for (const std::string& target : *targets) {
      const auto number = Integer(target);
      if (!number) {
        return Bad("filters", index, "the target \"" + target + "\" is not a whole number");
      }
      numbers.push_back(*number);
    }
    if (!IntegerNumberLabelFilter::ParseMethod(*method, IntegerNumberLabelFilter::kMethodNames)) {
      return Bad("filters", index, "unknown method " + *method);
    }
    filters.push_back(std::make_unique<IntegerNumberLabelFilter>(*name, *field, std::move(numbers), *method));
  }

  void ReadGroup(const Json& row, std::size_t index) {
    const auto required = TextList(row, "filters-required");
    const auto excluded = TextList(row, "filters-excluded");
    const auto rule = Text(row, "rule");
    const Json* priority = row.is_object() ? Member(row, "priority") : nullptr;
    if (!required || !excluded || !rule || priority == nullptr || !priority->is_number_integer()) {
      return Bad("groups", index, "needs filters-required, filters-excluded, an integer priority and a rule");
    }
    UserLabelGroup group;
    group.Priority = priority->get<int>();
    group.RuleName = *rule;
    for (const std::string& name : *required) {
      group.AddIncludedFilter(name);
    }
    for (const std::string& name : *excluded) {
      group.AddExcludedFilter(name);
    }
    groups.push_back(std::move(group));
  }

  void ReadRule(const Json& row, std::size_t index) {
    const auto name = Text(row, "name");
    const Json* replacements = row.is_object() ? Member(row, "replacements") : nullptr;
    if (!name || name->empty() || replacements == nullptr || !replacements->is_object()) {
      return Bad("rules", index, "needs a name and an object of replacements");
    }
    if (!rule_names.insert(*name).second) {
      return Bad("rules", index, "the name " + *name + " is used twice");
    }
    auto rule = std::make_shared<UserRule>(*name);
    for (const auto& [origin, replacement] : replacements->items()) {
      if (!replacement.is_string() || !ConfigPathCheck::IsConfigFilePath(origin) ||
          !ConfigPathCheck::IsConfigFilePath(replacement.get<std::string>())) {
        return Bad("rules", index,
                   "the replacement of \"" + origin + "\" does not name a configuration file");
      }
      rule->AddReplacement(origin, replacement.get<std::string>());
    }
    rules.push_back(std::move(rule));
  }

  // Names of filters that no row defines make a group that can never match: a typo, not a segment.
  void CheckGroupFilters() {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      for (const auto* names : {&groups[index].IncludedFilters(), &groups[index].ExcludedFilters()}) {
        for (const std::string& name : *names) {
          if (!filter_names.contains(name)) {
            Bad("groups", index, "the filter " + name + " is not defined");
          }
        }
      }
      if (!rule_names.contains(groups[index].RuleName)) {
        platform::Log::Warning("UserGroup groups[", index, "]: the rule ", groups[index].RuleName,
                               " is not defined; the group gives no rule");
      }
    }
  }
};

}  // namespace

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
    if (!document.contains(key) || !document[key].is_array()) {
      return refuse(message);
    }
  }
  TableReader reader;
  for (std::size_t index = 0; index < document["filters"].size(); ++index) {
    reader.ReadFilter(document["filters"][index], index);
  }
  for (std::size_t index = 0; index < document["groups"].size(); ++index) {
    reader.ReadGroup(document["groups"][index], index);
  }
  for (std::size_t index = 0; index < document["rules"].size(); ++index) {
    reader.ReadRule(document["rules"][index], index);
  }
  reader.CheckGroupFilters();
  if (!reader.is_sound) {
    return refuse("UserGroup table refused: nothing of it is used");
  }
  for (auto& filter : reader.filters) {
    manager.AddFilter(std::move(filter));
  }
  for (auto& group : reader.groups) {
    manager.AddGroup(std::move(group));
  }
  for (auto& rule : reader.rules) {
    manager.AddRule(std::move(rule));
  }
  return true;
}

}  // namespace escape
