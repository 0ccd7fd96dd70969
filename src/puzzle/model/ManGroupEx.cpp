/*
 * Sums the list sizes; a man listed in two groups counts twice.
 */
#include "puzzle/model/ManGroupEx.h"

namespace escape {

int ManGroupEx::TotalCount(const std::vector<ManGroup>& man_groups) {
  int total = 0;
  for (const ManGroup& group : man_groups) {
    total += static_cast<int>(group.ManList.size());
  }
  return total;
}

}  // namespace escape
