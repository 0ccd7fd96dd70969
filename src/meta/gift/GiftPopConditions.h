#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/OfferConfigRecords.h"
#include "meta/gift/GiftPopConditionLabelGetters.h"
#include "playerdata/IUserLabelFilter.h"
#include "playerdata/UserLabels.h"

namespace escape {

// The label side of a gift's eligibility: named filters over player labels and named groups of them, from
// the pop-condition tables. Labels are computed only for the filters tested, just before their test.
class GiftPopConditions {
 public:
  // Rebuilds the groups and the filters from the loaded tables; a bad filter row is logged and skipped.
  void InitPropCondition();
  void AddPopConditionGroups();
  void AddPropConditionFilters();

  // Null when no group has the rule name.
  const GameGiftPopConditionGroup* GetGiftPopConditionGroupConfig(std::string_view rule_name) const;
  // The AND groups must all match and, when the gift lists OR groups, one of them must.
  bool CheckMeetPopConditions(const GameGift& gift_config);
  bool CheckMatch(const GameGift& gift_config, const std::vector<std::string>& include_filters,
                  const std::vector<std::string>& exclude_filters);
  void RefreshPropConditionLabels(const GameGift& gift_config, const std::string& label);
  // Null (logged) when no getter serves the key.
  const GiftPopConditionLabelGetters::MethodInfo* GetMethodInfo(const std::string& label);

  const UserLabels& Labels() const { return labels_; }

 private:
  UserLabels labels_;
  std::map<std::string, const GiftPopConditionLabelGetters::MethodInfo*, std::less<>> method_infos_;
  std::map<std::string, std::unique_ptr<IUserLabelFilter>, std::less<>> filters_;
  std::map<std::string, GameGiftPopConditionGroup, std::less<>> groups_;
};

}  // namespace escape
