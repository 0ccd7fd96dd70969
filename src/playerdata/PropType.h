/*
 * Lists the item types and converts between them and their names. PropTypeName is the one source
 * of names: IsPropType asks it whether a value is known, and PropTypeFromName tries it on each
 * entry of kAllPropTypes. A new type therefore needs an enumerator, a case in that switch and an
 * entry in the array, whose written size must grow with it.
 */
#pragma once

#include <array>
#include <optional>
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
  // The numbers have gaps and go below zero, so a PropType cannot serve as an array index.
  Revive = -1,
  Holder = -2,
  HomeBattlePass = 100,
};

constexpr std::string_view PropTypeName(PropType type) {
  switch (type) {
    case PropType::Money:
      return "Money";
    case PropType::Star:
      return "Star";
    case PropType::Energy:
      return "Energy";
    case PropType::RoomCoin:
      return "RoomCoin";
    case PropType::StationPlus:
      return "StationPlus";
    case PropType::Rainbow:
      return "Rainbow";
    case PropType::UFO:
      return "UFO";
    case PropType::AdFree:
      return "AdFree";
    case PropType::EnergyTime:
      return "EnergyTime";
    case PropType::Move:
      return "Move";
    case PropType::Revive:
      return "Revive";
    case PropType::Holder:
      return "Holder";
    case PropType::HomeBattlePass:
      return "HomeBattlePass";
  }
  // Reached by a number cast to PropType that has no enumerator, such as 4; IsPropType relies on
  // this empty name.
  return "";
}

// Every type in declaration order.
inline constexpr std::array<PropType, 13> kAllPropTypes = {
    PropType::Money,   PropType::Star,   PropType::Energy,        PropType::RoomCoin,   PropType::StationPlus,
    PropType::Rainbow, PropType::UFO,    PropType::AdFree,        PropType::EnergyTime, PropType::Move,
    PropType::Revive,  PropType::Holder, PropType::HomeBattlePass};

constexpr bool IsPropType(PropType type) {
  return !PropTypeName(type).empty();
}

// The match is exact, including case: "UFO" gives PropType::UFO, while "ufo" gives nullopt. An
// empty name also gives nullopt, since each listed type has a non-empty one.
constexpr std::optional<PropType> PropTypeFromName(std::string_view name) {
  for (PropType type : kAllPropTypes) {
    if (PropTypeName(type) == name) {
      return type;
    }
  }
  return std::nullopt;
}

}  // namespace escape
