/*
 * Uses the enumeration's number as an index into a table of names, so the table must follow the
 * order of the values 0 to 25.
 */
#include "framework/RewardSource.h"

#include <array>
#include <string>

namespace escape {

std::string RewardSourceName(RewardSource source) {
  static constexpr std::array<std::string_view, 26> kNames = {
      "None",       "BuyEnergy", "BuyProp",  "Stores",         "FreeStores",    "Model",      "Time",
      "Game",       "Ads",       "Gold",     "PiggyBank",      "InitialAccess", "BuyHammers", "BuyMagnet",
      "Gift",       "Revive",    "Combat",   "LevelTurntable", "FreeFail",      "BuildRoom",  "RoomFinish",
      "NameCustom", "BuyHolder", "ReelTips", "PigBank",        "SnipPass"};
  const int value = static_cast<int>(source);
  // An enum can hold a number without an enumerator, so both ends are tested before indexing: 3
  // gives "Stores", 26 gives "26".
  if (value < 0 || value >= static_cast<int>(kNames.size())) {
    return std::to_string(value);
  }
  return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace escape
