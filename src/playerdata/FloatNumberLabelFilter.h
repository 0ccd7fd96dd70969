/*
 * Defines a label filter over floats that picks its comparison by a method name handed to the base
 * class.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "playerdata/UserLabelFilter.h"

namespace escape {

class FloatNumberLabelFilter final : public UserLabelFilter<float> {
 public:
  // The values follow the order of kMethodNames, because CheckMethod casts the base's method
  // number straight to this enum.
  enum class CheckMethodType : std::uint8_t { Between = 0, Greater = 1, Less = 2 };
  static constexpr std::array<std::string_view, 3> kMethodNames{"Between", "Greater", "Less"};

  FloatNumberLabelFilter(std::string name, std::string field, std::vector<float> targets,
                         std::string_view method)
      : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kMethodNames) {}

  CheckMethodType CheckMethod() const { return static_cast<CheckMethodType>(Method()); }

 protected:
  bool Passes(const float& value) const override;
};

}  // namespace escape
