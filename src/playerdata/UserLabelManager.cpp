/*
 * Holds the player's labels and the segmentation table, and turns them into one matched rule that
 * redirects configuration paths. Filters, rules and groups are added first and labels fetched,
 * then RefreshMatchedRule tests each group against the labels and keeps the winner's rule.
 * GetReplacement reads only that kept rule, so new labels or groups have no effect on paths until
 * the next refresh.
 */
#include "playerdata/UserLabelManager.h"

#include <algorithm>
#include <exception>

#include "framework/ConfigManager.h"
#include "platform/core/Log.h"

namespace escape {

void UserLabelManager::InstallAsConfigPathReplacer() {
  ConfigManager::SetPathReplacer(
      [](const std::string& full_path) { return Instance().GetReplacement(full_path); });
}

bool UserLabelManager::AddFilter(std::unique_ptr<IUserLabelFilter> filter) {
  // The name is copied first because the filter is moved into the map call and the log still needs
  // it. The filter must not be null.
  const std::string name = filter->Name();
  if (!filters_.emplace(name, std::move(filter)).second) {
    platform::Log::Error("user labels: the filter ", name, " is defined twice");
    return false;
  }
  return true;
}

bool UserLabelManager::AddRule(std::shared_ptr<const UserRule> rule) {
  const std::string name = rule->Name();
  if (!rules_.emplace(name, std::move(rule)).second) {
    platform::Log::Error("user labels: the rule ", name, " is defined twice");
    return false;
  }
  return true;
}

void UserLabelManager::AddGroup(UserLabelGroup group) {
  groups_.push_back(std::move(group));
}

void UserLabelManager::Clear() {
  labels_.Clear();
  filters_.clear();
  rules_.clear();
  groups_.clear();
  // A new table starts with refreshing allowed again, even if the previous one was refused.
  keep_matched_rule_ = false;
}

void UserLabelManager::FetchLabels(std::span<const UserLabelGetter> getters) {
  for (const UserLabelGetter& getter : getters) {
    // Starts as none, so a getter that throws overwrites the label of an earlier fetch instead of
    // leaving it stale.
    UserLabelValue value;
    try {
      value = getter.Get();
    } catch (const std::exception& error) {
      platform::Log::Error("user labels: the getter of ", getter.Field, " failed: ", error.what());
    }
    labels_.SetValue(getter.Field, std::move(value));
  }
}

bool UserLabelManager::CheckMatch(const std::vector<std::string>& included,
                                  const std::vector<std::string>& excluded) const {
  // An empty optional marks an unknown filter, which lets both loops below reject it; a plain
  // false would count as success for an excluded filter. With both lists empty the check succeeds.
  const auto passes = [this](const std::string& name) -> std::optional<bool> {
    const auto it = filters_.find(name);
    if (it == filters_.end()) {
      return std::nullopt;
    }
    return it->second->CheckIfItPasses(labels_);
  };
  for (const std::string& name : included) {
    const std::optional<bool> result = passes(name);
    if (!result || !*result) {
      return false;
    }
  }
  for (const std::string& name : excluded) {
    const std::optional<bool> result = passes(name);
    if (!result || *result) {
      return false;
    }
  }
  return true;
}

void UserLabelManager::RefreshMatchedRule() {
  if (keep_matched_rule_) {
    platform::Log::Warning("user labels: the segmentation table was refused; the player keeps the rule ",
                           matched_rule_ ? matched_rule_->Name() : std::string("(none)"));
    return;
  }
  // Dropped up front, so no matching group, or a group naming an unknown rule, leaves the player
  // without a rule.
  matched_rule_.reset();
  std::vector<const UserLabelGroup*> matching;
  for (const UserLabelGroup& group : groups_) {
    if (CheckMatch(group.IncludedFilters(), group.ExcludedFilters())) {
      matching.push_back(&group);
    }
  }
  if (matching.empty()) {
    return;
  }
  // Ascending and stable, so the last entry wins: for priorities 5, 1, 5 in order of adding, the
  // third group is taken.
  std::stable_sort(matching.begin(), matching.end(),
                   [](const UserLabelGroup* left, const UserLabelGroup* right) {
                     return left->Priority < right->Priority;
                   });
  const auto rule = rules_.find(matching.back()->RuleName);
  if (rule != rules_.end()) {
    matched_rule_ = rule->second;
  }
}

std::string UserLabelManager::GetReplacement(const std::string& origin) const {
  if (!matched_rule_) {
    return origin;
  }
  return matched_rule_->GetReplacement(origin).value_or(origin);
}

}  // namespace escape
