/*
 * Maps an entrance type to a fixed name through one switch; the names are string literals, so the
 * returned view stays valid for the whole run.
 */
#include "meta/home/MainSceneEntranceType.h"

namespace escape {

std::string_view MainSceneEntranceTypeName(MainSceneEntranceType type) {
  switch (type) {
    case MainSceneEntranceType::None:
      return "None";
    case MainSceneEntranceType::LevelStartButton:
      return "LevelStartButton";
    case MainSceneEntranceType::GameStartPanel:
      return "GameStartPanel";
    case MainSceneEntranceType::NoAds:
      return "NoAds";
    case MainSceneEntranceType::PigBank:
      return "PigBank";
    case MainSceneEntranceType::Gift:
      return "Gift";
    case MainSceneEntranceType::GiftCombination:
      return "GiftCombination";
    case MainSceneEntranceType::HomeBattlePass:
      return "HomeBattlePass";
    case MainSceneEntranceType::EndlessGame:
      return "EndlessGame";
  }
  // Reached by a value without a case, such as 5 cast to the enum.
  return "Unknown";
}

}  // namespace escape
