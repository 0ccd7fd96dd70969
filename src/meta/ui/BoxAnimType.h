#pragma once

#include <string_view>

namespace escape {

// The chest of a chest preview; its template is "Prefabs/" + the name.
enum class BoxAnimType { BoxAnim_BattlePasss = 0, BoxAnim_WinStreakRank = 1 };

constexpr std::string_view BoxAnimTypeName(BoxAnimType type) {
  return type == BoxAnimType::BoxAnim_WinStreakRank ? "BoxAnim_WinStreakRank" : "BoxAnim_BattlePasss";
}

}  // namespace escape
