#pragma once

#include <cstddef>
#include <vector>

namespace escape {

// The men of an escape action's lists of man ids, one list per group.
inline std::size_t CountMen(const std::vector<std::vector<int>>& man_id_list) {
  std::size_t men = 0;
  for (const std::vector<int>& group : man_id_list) {
    men += group.size();
  }
  return men;
}

}  // namespace escape
