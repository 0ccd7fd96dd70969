/*
 * Fills a group by placing one big cell per reward, in list order, under the component's own
 * object when no root is bound.
 */
#include "meta/giftui/GroupRewardItem.h"

#include "meta/giftui/RewardCells.h"

namespace escape {

void GroupRewardItem::Init(const std::vector<RewardData>& rewards) {
  platform::GameObject& parent = _root != nullptr ? *_root : GetGameObject();
  for (const RewardData& reward : rewards) {
    RewardCells::Place(_cellBigOneItemTemplate, parent, reward);
  }
}

}  // namespace escape
