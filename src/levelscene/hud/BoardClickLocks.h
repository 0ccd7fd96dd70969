#pragma once

#include <optional>
#include <string>

#include "puzzle/model/TileCoord.h"

namespace escape {

// The tutorials' hold on the board: every content view locked with a reason, and single contents freed.
// Nothing happens without a running level.
class BoardClickLocks {
 public:
  static void LockAll(const std::string& reason);
  static void UnlockAll(const std::string& reason);
  static void Unlock(int content_id, const std::string& reason);
  // Nothing when no content covers the cell; ContentAt logs it.
  static std::optional<int> FindContentAt(TileCoord cell);
  static std::optional<int> ContentAt(TileCoord cell);
  // False (logged) when no content covers the cell.
  static bool UnlockAt(TileCoord cell, const std::string& reason);
};

}  // namespace escape
