#pragma once

#include <string_view>

namespace escape {

// Where a bag change comes from; its name is what analytics receive as the trigger place.
enum class RewardSource {
  None = 0,
  BuyEnergy = 1,
  BuyProp = 2,
  Stores = 3,
  FreeStores = 4,
  Model = 5,
  Time = 6,
  Game = 7,
  Ads = 8,
  Gold = 9,
  PiggyBank = 10,
  InitialAccess = 11,
  BuyHammers = 12,
  BuyMagnet = 13,
  Gift = 14,
  Revive = 15,
  Combat = 16,
  LevelTurntable = 17,
  FreeFail = 18,
  BuildRoom = 19,
  RoomFinish = 20,
  NameCustom = 21,
  BuyHolder = 22,
  ReelTips = 23,
  PigBank = 24,
  SnipPass = 25,
};

// The value's name; a number outside the enumeration gives its decimal text.
std::string RewardSourceName(RewardSource source);

}  // namespace escape
