#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/OrderedIntMap.h"

namespace escape {

// One field of a constant group: the member name in the group's file and the static it fills.
struct ConstField {
  using Target = std::variant<int*, float*, bool*, std::string*, std::vector<int>*, std::vector<float>*,
                              OrderedIntMap<int>*, OrderedIntMap<std::string>*>;

  std::string_view name;
  Target target;
};

}  // namespace escape
