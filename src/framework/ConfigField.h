#pragma once

#include <string_view>

namespace escape {

// One member of a table record and the name it has in the table's file; a record lists its fields in
// `static constexpr auto Fields()`, a tuple of these, and the table reader fills them in that order.
template <typename Record, typename Value>
struct ConfigField {
  constexpr ConfigField(std::string_view name, Value Record::*member) : Name(name), Member(member) {}

  std::string_view Name;
  Value Record::*Member;
};

}  // namespace escape
