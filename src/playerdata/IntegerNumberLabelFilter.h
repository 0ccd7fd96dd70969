/*
 * Binds the shared label filter to int values and four comparison methods; the base receives the
 * method's name together with the name table, and Passes picks the comparison.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "playerdata/UserLabelFilter.h"

namespace escape {

class IntegerNumberLabelFilter final : public UserLabelFilter<int> {
 public:
  // The values follow the order of kMethodNames ("Between" is 1 in both). CheckMethod casts a
  // plain number to this type, so the two must stay aligned.
  enum class CheckMethodType : std::uint8_t { Equal = 0, Between = 1, Greater = 2, Less = 3 };
  static constexpr std::array<std::string_view, 4> kMethodNames{"Equal", "Between", "Greater", "Less"};

  IntegerNumberLabelFilter(std::string name, std::string field, std::vector<int> targets,
                           std::string_view method)
      : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kMethodNames) {}

  CheckMethodType CheckMethod() const { return static_cast<CheckMethodType>(Method()); }

 protected:
  bool Passes(const int& value) const override;
};

}  // namespace escape
