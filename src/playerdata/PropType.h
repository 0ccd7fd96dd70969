#pragma once

#include <string_view>

namespace escape {

// Bag items and reward ids. Stored counts are keyed by the name, never by the number.
enum class PropType {
  Money = 0,
  Star = 1,
  Energy = 2,
  RoomCoin = 3,
  StationPlus = 10,
  Rainbow = 11,
  UFO = 12,
  AdFree = 20,
  EnergyTime = 21,
  Move = 22,
  Revive = -1,
  Holder = -2,
  HomeBattlePass = 100,
};

constexpr std::string_view PropTypeName(PropType type) {
  switch (type) {
    case PropType::Money: return "Money";
    case PropType::Star: return "Star";
    case PropType::Energy: return "Energy";
    case PropType::RoomCoin: return "RoomCoin";
    case PropType::StationPlus: return "StationPlus";
    case PropType::Rainbow: return "Rainbow";
    case PropType::UFO: return "UFO";
    case PropType::AdFree: return "AdFree";
    case PropType::EnergyTime: return "EnergyTime";
    case PropType::Move: return "Move";
    case PropType::Revive: return "Revive";
    case PropType::Holder: return "Holder";
    case PropType::HomeBattlePass: return "HomeBattlePass";
  }
  return "";
}

}  // namespace escape
