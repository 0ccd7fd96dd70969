/*
 * Decides whether a gift's configured conditions allow it to pop. InitPropCondition loads the
 * condition groups and the filters they name, and has to run before the first check, because a
 * required filter that is not loaded counts as failed. CheckMeetPopConditions resolves a gift's
 * groups into filter names, and CheckMatch tests them one at a time. Just before each test the
 * filter's label is recomputed into labels_, which all filters share.
 */
#include "meta/gift/GiftPopConditions.h"

#include <charconv>
#include <optional>

#include "framework/ConfigManager.h"
#include "platform/core/Log.h"
#include "playerdata/FloatNumberLabelFilter.h"
#include "playerdata/IntegerNumberLabelFilter.h"
#include "playerdata/StringNumberLabelFilter.h"

namespace escape {

namespace {

// All or nothing: one bad target discards the whole list, while an empty list converts to an empty
// one. from_chars must consume the entire text, so for int "12" passes, but "12a", "1.5", " 12",
// an empty string and a number too large for the type are refused.
template <typename T>
std::optional<std::vector<T>> ConvertTargets(const std::vector<std::string>& targets) {
  std::vector<T> converted;
  for (const std::string& target : targets) {
    T value{};
    const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), value);
    if (error != std::errc() || end != target.data() + target.size()) {
      return std::nullopt;
    }
    converted.push_back(value);
  }
  return converted;
}

// Any type other than "String" and "Int32" is read as float. Null means a numeric target did not
// convert; string targets are taken as they are.
std::unique_ptr<IUserLabelFilter> MakeFilter(const GameGiftPopConditionFilter& row) {
  if (row.Type == "String") {
    return std::make_unique<StringNumberLabelFilter>(row.Name, row.Field, row.Targets, row.Method);
  }
  if (row.Type == "Int32") {
    auto targets = ConvertTargets<int>(row.Targets);
    return targets ? std::make_unique<IntegerNumberLabelFilter>(row.Name, row.Field, std::move(*targets),
                                                                row.Method)
                   : nullptr;
  }
  auto targets = ConvertTargets<float>(row.Targets);
  return targets
             ? std::make_unique<FloatNumberLabelFilter>(row.Name, row.Field, std::move(*targets), row.Method)
             : nullptr;
}

}  // namespace

void GiftPopConditions::InitPropCondition() {
  AddPopConditionGroups();
  AddPropConditionFilters();
}

void GiftPopConditions::AddPopConditionGroups() {
  groups_.clear();
  for (const auto& [key, row] : ConfigManager::GameGiftPopConditionGroup()) {
    // When two rows share a rule name the later one replaces the earlier, the opposite of the
    // filters, where the first is kept.
    groups_.insert_or_assign(row.Rule, row);
  }
}

void GiftPopConditions::AddPropConditionFilters() {
  filters_.clear();
  for (const auto& [key, row] : ConfigManager::GameGiftPopConditionFilter()) {
    if (filters_.contains(row.Name)) {
      platform::Log::Error("add prop condition filters error. row ", key, ": filter ", row.Name,
                           " is already defined; the row is skipped");
      continue;
    }
    std::unique_ptr<IUserLabelFilter> filter = MakeFilter(row);
    if (filter == nullptr) {
      platform::Log::Error("add prop condition filters error. row ", key, ": a target of filter ", row.Name,
                           " is not a number; the row is skipped");
      continue;
    }
    filters_.emplace(row.Name, std::move(filter));
  }
}

// The pointer leads into groups_, so it must not be kept across a reload, which clears the map.
const GameGiftPopConditionGroup* GiftPopConditions::GetGiftPopConditionGroupConfig(
    std::string_view rule_name) const {
  const auto found = groups_.find(rule_name);
  return found == groups_.end() ? nullptr : &found->second;
}

// The groups in PopAndConditions are merged and must hold together; of those in PopOrConditions
// one match is enough. An empty list passes on its side, so a gift without conditions may pop.
bool GiftPopConditions::CheckMeetPopConditions(const GameGift& gift_config) {
  std::vector<std::string> include;
  std::vector<std::string> exclude;
  for (const std::string& name : gift_config.PopAndConditions) {
    const GameGiftPopConditionGroup* group = GetGiftPopConditionGroupConfig(name);
    if (group == nullptr) {
      platform::Log::Warning("meet pop conditions error. no find group. ruleName：", name);
      continue;
    }
    include.insert(include.end(), group->FiltersRequired.begin(), group->FiltersRequired.end());
    exclude.insert(exclude.end(), group->FiltersExcluded.begin(), group->FiltersExcluded.end());
  }
  const bool and_result = CheckMatch(gift_config, include, exclude);
  // Unknown groups leave this value as it was: a failing group followed by an unknown one stays
  // false, while a list of unknown groups alone stays true.
  bool or_result = true;
  for (const std::string& name : gift_config.PopOrConditions) {
    const GameGiftPopConditionGroup* group = GetGiftPopConditionGroupConfig(name);
    if (group == nullptr) {
      platform::Log::Warning("meet pop conditions error. no find group. ruleName：", name);
      continue;
    }
    or_result = CheckMatch(gift_config, group->FiltersRequired, group->FiltersExcluded);
    if (or_result) {
      break;
    }
  }
  return and_result && or_result;
}

bool GiftPopConditions::CheckMatch(const GameGift& gift_config,
                                   const std::vector<std::string>& include_filters,
                                   const std::vector<std::string>& exclude_filters) {
  // Three outcomes: passed, failed, or no such filter. The empty optional differs from both true
  // and false, so an unknown filter name rejects the match whether it is required or excluded.
  // Reducing this to a plain bool would let an unknown excluded filter through.
  const auto passes = [&](const std::string& name) -> std::optional<bool> {
    const auto found = filters_.find(name);
    if (found == filters_.end()) {
      return std::nullopt;
    }
    RefreshPropConditionLabels(gift_config, found->second->Field());
    return found->second->CheckIfItPasses(labels_);
  };
  for (const std::string& name : include_filters) {
    if (passes(name) != true) {
      return false;
    }
  }
  for (const std::string& name : exclude_filters) {
    if (passes(name) != false) {
      return false;
    }
  }
  return true;
}

void GiftPopConditions::RefreshPropConditionLabels(const GameGift&, const std::string& label) {
  // A label without a getter leaves labels_ unchanged, and the filter still runs on what is there.
  if (const GiftPopConditionLabelGetters::MethodInfo* method = GetMethodInfo(label)) {
    labels_.SetValue(method->Field, method->Get());
  }
}

const GiftPopConditionLabelGetters::MethodInfo* GiftPopConditions::GetMethodInfo(const std::string& label) {
  if (const auto cached = method_infos_.find(label); cached != method_infos_.end()) {
    return cached->second;
  }
  const GiftPopConditionLabelGetters::MethodInfo* method =
      GiftPopConditionLabelGetters::GetMethodInfo(GiftPopConditionLabelGetters::GetterName(label));
  if (method == nullptr) {
    platform::Log::Warning("refresh prop condition labels error: no find method ", label);
    return nullptr;
  }
  // Only found getters are cached, so an unknown label is looked up and logged again at each
  // check. The cached pointers stay valid because the getter table is static.
  method_infos_.emplace(label, method);
  return method;
}

}  // namespace escape
