#pragma once

#include <string>
#include <vector>

namespace escape {

// A segment: the filters a player must pass and must not pass, its priority and the rule it picks.
class UserLabelGroup {
 public:
  void AddIncludedFilter(std::string name) { included_filters_.push_back(std::move(name)); }
  void AddExcludedFilter(std::string name) { excluded_filters_.push_back(std::move(name)); }
  const std::vector<std::string>& IncludedFilters() const { return included_filters_; }
  const std::vector<std::string>& ExcludedFilters() const { return excluded_filters_; }

  int Priority = 0;
  std::string RuleName;

 private:
  std::vector<std::string> included_filters_;
  std::vector<std::string> excluded_filters_;
};

}  // namespace escape
