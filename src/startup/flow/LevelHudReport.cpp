/*
 * Takes a snapshot of the open in-level HUD as JSON, reading the live UI objects, the player's bag
 * and the tutorial managers without changing them. Report returns null when there is no HUD and
 * otherwise combines the results of the helpers above it. A missing badge or tutorial becomes a
 * JSON null, so those keys are present in every HUD snapshot.
 */
#include "startup/flow/LevelHudReport.h"

#include <array>

#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/LevelGuideManager.h"
#include "levelscene/hud/PropGuideManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"

namespace escape {
namespace {

// In the order of the HUD's badge objects.
constexpr std::array<const char*, 3> kBadgeNames = {"Hard", "BloodyHard", "Normal"};

// The first active badge object wins, and its position picks the name: with object 0 inactive and
// object 1 active the result is "BloodyHard". The loop stops at the shorter of the two lists, so
// extra badge objects are ignored.
nlohmann::json Badge(const EscapeGameUI& hud) {
  for (std::size_t i = 0; i < hud.LevelInfos.size() && i < kBadgeNames.size(); ++i) {
    if (hud.LevelInfos[i] != nullptr && hud.LevelInfos[i]->ActiveSelf()) {
      return kBadgeNames[i];
    }
  }
  return nullptr;
}

// Empty button slots are skipped, so a position in the result need not match the position in
// `propIcons`; the "prop" name identifies the entry. The count comes from the player's bag, not
// from the text on the button.
nlohmann::json PropButtons(const EscapeGameUI& hud) {
  nlohmann::json props = nlohmann::json::array();
  for (const ItemPropUI* button : hud.propIcons) {
    if (button == nullptr) {
      continue;
    }
    const bool selected = button->_selectedObj != nullptr && button->_selectedObj->ActiveSelf();
    props.push_back({{"prop", PropTypeName(button->GetPropType())},
                     {"locked", button->IsLocked()},
                     {"unlock_level", button->UnlockLevel()},
                     {"count", DB::GameBag().GetPropCount(button->GetPropType())},
                     {"selected", selected}});
  }
  return props;
}

// Reports one tutorial at most: level 1 is asked first, then level 2, then the prop tutorial.
nlohmann::json Tutorial() {
  for (int level : {1, 2}) {
    if (const LevelGuideManager* guide = LevelGuideManager::Instance(level); guide && guide->GuideRunning()) {
      return {{"level", level}, {"step", guide->CurStep()}};
    }
  }
  if (const PropGuideManager* guide = PropGuideManager::Instance(); guide && guide->IsGuiding()) {
    return {{"prop", PropTypeName(guide->CurrentProp())}, {"step", guide->GuideStep()}};
  }
  return nullptr;
}

}  // namespace

nlohmann::json LevelHudReport::Report() {
  const EscapeGameUI* hud = EscapeGameUI::Instance();
  if (hud == nullptr) {
    return nullptr;
  }
  nlohmann::json texts = nlohmann::json::array();
  for (const platform::Label* label : hud->LevelInfoTexts) {
    if (label != nullptr) {
      texts.push_back(label->Text());
    }
  }
  return {
      {"level_texts", texts}, {"badge", Badge(*hud)}, {"props", PropButtons(*hud)}, {"tutorial", Tutorial()}};
}

}  // namespace escape
