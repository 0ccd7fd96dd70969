#pragma once

#include <vector>

#include "puzzle/model/ManGroup.h"

namespace escape {

class ManGroupEx {
 public:
  // Number of men in a search result.
  static int TotalCount(const std::vector<ManGroup>& man_groups);
};

}  // namespace escape
