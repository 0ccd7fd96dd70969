/*
 * Fills the start panel from the player's current level. Init can run again: it first switches
 * every difficulty style off, then at most one on, so no earlier style stays lit.
 */
#include "startup/home/GameStartPanel.h"

#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/GameObject.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "startup/home/ItemLevelNode.h"

namespace escape {

void GameStartPanel::Init(ISceneMainContent& /*content*/) {
  SetActiveState(true);
  for (platform::GameObject* style : level_btn_styles_) {
    if (style != nullptr) {
      style->SetActive(false);
    }
  }
  const int level = DB::GameUser().GetCurrentLevel();
  const LevelHardClass difficulty = LevelConfigLogicLoader::Instance().Load(level).LevelDifficulty;
  const std::size_t style = difficulty == LevelHardClass::Hard ? 0 : 1;
  // A normal level shows no style; a list too short or with an empty slot is skipped.
  if (difficulty != LevelHardClass::Normal && style < level_btn_styles_.size() &&
      level_btn_styles_[style] != nullptr) {
    level_btn_styles_[style]->SetActive(true);
  }
  if (level_list_root_ == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < level_list_root_->ChildCount(); ++i) {
    platform::GameObject* child = level_list_root_->Child(i);
    if (auto* node = child->GetComponent<ItemLevelNode>()) {
      // With current level 12, children 0, 1 and 2 show levels 12, 13 and 14.
      node->Show(level + static_cast<int>(i), static_cast<int>(i));
      child->SetActive(true);
    }
  }
}

}  // namespace escape
