/*
 * Reads the player's level, currency and prop counts into one JSON object at the moment of the
 * call.
 */
#include "app/PlayerRecordsReport.h"

#include "framework/InvalidOperationError.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"

namespace escape {

nlohmann::json PlayerRecordsReport::Report() {
  try {
    const GameBag& bag = DB::GameBag();
    nlohmann::json props = nlohmann::json::object();
    // Each listed type becomes one key in "props"; adding a type here is enough to report it.
    for (const PropType type : {PropType::StationPlus, PropType::Rainbow, PropType::UFO}) {
      props[std::string(PropTypeName(type))] = bag.GetPropCount(type);
    }
    return {{"level", DB::GameUser().Level()},
            {"coins", bag.GetPropCount(PropType::Money)},
            {"due_coins", DB::GameUser().DueLevelCoins()},
            {"energy", bag.GetPropCount(PropType::Energy)},
            {"props", std::move(props)}};
  } catch (const InvalidOperationError&) {
    // InvalidOperationError counts as "no records yet"; other exceptions pass through to the
    // caller.
    return nullptr;
  }
}

}  // namespace escape
