/*
 * Draws one level in the row from its loaded configuration. The position decides the form: index 0
 * uses the skeleton animation, later ones a still icon with difficulty marks. Both forms start by
 * hiding the skeleton, so a node can be shown again.
 */
#include "startup/home/ItemLevelNode.h"

#include <string>

#include "framework/ExtendTween.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void ItemLevelNode::Show(int level, int index) {
  const FinalLoadedLevelConfig config = LevelConfigLogicLoader::Instance().Load(level);
  const int icon = config.GameLevelCfg.Icon;
  if (level_text_ != nullptr) {
    level_text_->SetText(std::to_string(level));
  }
  if (skeleton_ != nullptr) {
    skeleton_->GetGameObject().SetActive(false);
  }
  if (index > 0) {
    // Icon numbers start at 1, so icon 3 takes sprites_[2]; one outside the list hides the icon
    // instead of reading past the end.
    const bool known = icon >= 1 && icon <= static_cast<int>(sprites_.size());
    if (!known) {
      platform::Log::Error("ItemLevelNode: level ", level, " has icon ", icon, ", outside 1..",
                           sprites_.size());
    }
    if (icon_ != nullptr) {
      icon_->GetGameObject().SetActive(known);
      if (known) {
        icon_->SetSprite(sprites_[static_cast<std::size_t>(icon - 1)]);
      }
    }
    if (hard_icon_ != nullptr) {
      hard_icon_->SetActive(config.LevelDifficulty == LevelHardClass::Hard);
    }
    if (super_hard_icon_ != nullptr) {
      super_hard_icon_->SetActive(config.LevelDifficulty == LevelHardClass::BloodyHard);
    }
    return;
  }
  if (icon_ != nullptr) {
    icon_->GetGameObject().SetActive(false);
  }
  if (icon < 1 || icon > static_cast<int>(kSkeletonSkinNames.size())) {
    platform::Log::Error("ItemLevelNode: level ", level, " has icon ", icon, ", outside 1..8");
    return;
  }
  if (skeleton_ == nullptr) {
    return;
  }
  // Icon 4 gives index 3, the skin "white". It is set while the object is still hidden; activation
  // and the looping animation follow 0.01 seconds later.
  skeleton_->SetSkin(kSkeletonSkinNames[static_cast<std::size_t>(icon - 1)]);
  platform::SkeletonAnimation* skeleton = skeleton_;
  ExtendTween::DelayCall(*this, kSkeletonShowDelay, SafeCallback<>(skeleton->Handle(), [skeleton] {
    skeleton->GetGameObject().SetActive(true);
    skeleton->SetAnimation(0, "animation", true);
  }));
}

}  // namespace escape
