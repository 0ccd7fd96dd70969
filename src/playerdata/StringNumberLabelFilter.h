#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "playerdata/UserLabelFilter.h"

namespace escape {

// Text tests that ignore case; each passes when at least one target satisfies it. An empty label never
// passes.
class StringNumberLabelFilter final : public UserLabelFilter<std::string> {
 public:
  enum class CheckMethodType : std::uint8_t {
    Full = 0,
    LabelContainTarget = 1,
    TargetContainLabel = 2,
    LabelStartWithTarget = 3,
    TargetStartWithLabel = 4,
  };
  static constexpr std::array<std::string_view, 5> kMethodNames{
      "Full", "LabelContainTarget", "TargetContainLabel", "LabelStartWithTarget", "TargetStartWithLabel"};

  StringNumberLabelFilter(std::string name, std::string field, std::vector<std::string> targets,
                          std::string_view method)
      : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kMethodNames) {}

  CheckMethodType CheckMethod() const { return static_cast<CheckMethodType>(Method()); }

 protected:
  bool Passes(const std::string& value) const override;
};

}  // namespace escape
