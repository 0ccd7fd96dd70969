#pragma once

#include <cstdint>
#include <string_view>

namespace escape {

// The home entrances of the whole game; each type stands on the home page at most once.
enum class MainSceneEntranceType : std::int32_t {
  None = 0,
  LevelStartButton = 1,
  GameStartPanel = 2,
  NoAds = 3,
  PigBank = 4,
  Gift = 8,
  GiftCombination = 9,
  HomeBattlePass = 17,
  EndlessGame = 111,
};

// The type's name as logs spell it ("PigBank"); a value outside the list gives "Unknown".
std::string_view MainSceneEntranceTypeName(MainSceneEntranceType type);

enum class EntranceDirection : std::int32_t {
  Left = 0,
  Right = 1,
};

}  // namespace escape
