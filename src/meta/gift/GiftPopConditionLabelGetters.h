#pragma once

#include <span>
#include <string>
#include <string_view>

namespace escape {

// The 34 player labels the gift pop rules test, each computed when a filter asks for it. A getter is found by
// its name: "Get" followed by its key without the underscores ("Days_Since_Last_Buy" ->
// "GetDaysSinceLastBuy").
class GiftPopConditionLabelGetters {
 public:
  using Getter = int (*)();
  struct MethodInfo {
    std::string_view Name;
    // The label key its result is stored under.
    std::string_view Field;
    Getter Get;
  };

  // Null when no getter has that exact name.
  static const MethodInfo* GetMethodInfo(std::string_view name);
  static std::span<const MethodInfo> GetMethodInfos();
  // "Get" + the key with every "_" removed.
  static std::string GetterName(std::string_view key);
};

}  // namespace escape
