/*
 * Men are appended at the back and erased from wherever they stand, so the others keep their
 * order.
 */
#include "puzzle/model/EscapeFailData.h"

#include <algorithm>

namespace escape {

void EscapeFailData::AddContent(int, int man_id) {
  dead_list_.push_back(man_id);
}

void EscapeFailData::RemoveContent(int man_id) {
  const auto found = std::find(dead_list_.begin(), dead_list_.end(), man_id);
  if (found != dead_list_.end()) {
    dead_list_.erase(found);
  }
}

}  // namespace escape
