#pragma once

namespace escape {

class HomeEntranceRewardAnimation;

// What a home entrance sees of the home page it stands on. The page itself lives above this layer.
class ISceneMainContent {
 public:
  virtual ~ISceneMainContent() = default;
  // The page's reward fly effect, for entrances that fly gains onto themselves; null when the page has none.
  virtual HomeEntranceRewardAnimation* RewardAnimation() = 0;
};

}  // namespace escape
