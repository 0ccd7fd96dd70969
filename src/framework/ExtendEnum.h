#pragma once

#include <span>
#include <string>
#include <string_view>

namespace escape {

class ExtendEnum {
 public:
  // "<enum name>:" then "\n<value name> = <number>" per value, in the order given (the developer tools list
  // the prop types this way).
  template <typename Enum, typename NameOf>
  static std::string PrintEnumInfo(std::string_view enum_name, std::span<const Enum> values, NameOf name_of) {
    std::string text(enum_name);
    text += ':';
    for (const Enum value : values) {
      text += '\n';
      text += name_of(value);
      text += " = ";
      text += std::to_string(static_cast<long long>(value));
    }
    return text;
  }
};

}  // namespace escape
