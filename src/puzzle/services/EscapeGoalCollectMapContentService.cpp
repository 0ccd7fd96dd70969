#include "puzzle/services/EscapeGoalCollectMapContentService.h"

#include "platform/Log.h"

namespace escape {

using platform::Log;

void EscapeGoalCollectMapContentService::Release() {
  temp_already_picked_group_id_.clear();
}

void EscapeGoalCollectMapContentService::PrepareQueryCollectMapContentInfo() {
  temp_already_picked_group_id_.clear();
}

void EscapeGoalCollectMapContentService::ClearQueryCollectMapContentInfo() {
  temp_already_picked_group_id_.clear();
}

EscapeGoalCollectMapContentService::SingleManCollectInfo
EscapeGoalCollectMapContentService::QueryGoalCollectMapContentInfo(int, int man_id,
                                                                   bool query_first_line_only) {
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(man_id);
  int color = 0;
  if (content == nullptr || !content->IsCollectableToGoal(color)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  const EscapeGoalData& goal = Parent().Data().GoalData();
  if (!query_first_line_only) {
    const EscapeGoalItemData* box = goal.FindFirstValidColorItem(color);
    if (box == nullptr) {
      Log::Error("未找到Goal, colorId=", color);
      return SingleManCollectInfo::Fail(man_id);
    }
    return {man_id, box->Id()};
  }
  int lane_id = 0;
  int goal_id = 0;
  if (!goal.TryGetFirstValidGoalItem(color, temp_already_picked_group_id_, lane_id, goal_id)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  temp_already_picked_group_id_.insert(lane_id);
  return {man_id, goal_id};
}

}  // namespace escape
