#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "playerdata/IUserLabelFilter.h"
#include "playerdata/UserLabelGroup.h"
#include "playerdata/UserLabels.h"
#include "playerdata/UserRule.h"

namespace escape {

// A label getter: the label key and how to compute its value.
struct UserLabelGetter {
  std::string Field;
  std::function<UserLabelValue()> Get;
};

// The player's labels, the segmentation table (filters, groups, rules) and the rule of the segment the player
// is in, which decides which configuration files are loaded in place of others.
class UserLabelManager final : public Singleton<UserLabelManager> {
 public:
  // ConfigManager asks GetReplacement for every configuration file it loads.
  static void InstallAsConfigPathReplacer();

  const std::map<std::string, std::unique_ptr<IUserLabelFilter>>& Filters() const { return filters_; }
  const std::map<std::string, std::shared_ptr<const UserRule>>& Rules() const { return rules_; }
  const std::vector<UserLabelGroup>& Groups() const { return groups_; }
  const UserLabels& Labels() const { return labels_; }
  // Null without a rule.
  const UserRule* MatchedRule() const { return matched_rule_.get(); }

  // False (logged) for a name already present.
  bool AddFilter(std::unique_ptr<IUserLabelFilter> filter);
  bool AddRule(std::shared_ptr<const UserRule> rule);
  void AddGroup(UserLabelGroup group);
  // Labels, filters, rules and groups; the matched rule stays until the next RefreshMatchedRule.
  void Clear();
  // Until the next Clear, RefreshMatchedRule keeps the matched rule: the table was refused and the player
  // stays in the segment he was in.
  void KeepMatchedRuleOnRefresh() { keep_matched_rule_ = true; }

  // Runs the getters in order and stores each value under its field; a getter that throws is logged and
  // stores none.
  void FetchLabels(std::span<const UserLabelGetter> getters);
  void SetValue(const std::string& field, UserLabelValue value) { labels_.SetValue(field, std::move(value)); }

  // Every included filter passes and no excluded one does; an unknown filter name fails the check.
  bool CheckMatch(const std::vector<std::string>& included, const std::vector<std::string>& excluded) const;
  // The rule of the matching group with the highest priority (of equal ones, the one added last).
  void RefreshMatchedRule();
  std::string GetReplacement(const std::string& origin) const;

  // Null when the field has no label.
  const UserLabelValue* GetFieldValue(const std::string& field) const { return labels_.GetLabel(field); }
  template <typename T>
  T GetFieldValue(const std::string& field) const {
    T value{};
    labels_.TryGetLabel<T>(field, value);
    return value;
  }

 private:
  friend class Singleton<UserLabelManager>;
  UserLabelManager() = default;

  std::map<std::string, std::unique_ptr<IUserLabelFilter>> filters_;
  std::map<std::string, std::shared_ptr<const UserRule>> rules_;
  std::vector<UserLabelGroup> groups_;
  UserLabels labels_;
  // Shared, so Clear keeps it.
  std::shared_ptr<const UserRule> matched_rule_;
  bool keep_matched_rule_ = false;
};

}  // namespace escape
