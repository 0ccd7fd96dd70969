/*
 * Builds the goal model from its record, keeping lanes and boxes in document order and handing the
 * link groups over with them; it checks nothing itself.
 */
#include "puzzle/document/GoalEditorDataParser.h"

namespace escape {

std::unique_ptr<EscapeGoalData> GoalEditorDataParser::Parse(const EscapeGoalEditorData& editor_data) {
  EscapeGoalLinksData links(editor_data.Links);
  std::vector<std::vector<std::shared_ptr<EscapeGoalItemData>>> lanes;
  for (const auto& lane_record : editor_data.Groups) {
    std::vector<std::shared_ptr<EscapeGoalItemData>> lane;
    for (const GoalEditorElement& box : lane_record) {
      auto item =
          std::make_shared<EscapeGoalItemData>(box.Id, box.ColorId, box.Count, box.IsHidden, box.IceCount);
      // The lane's size before the push is the box's index, so the front box gets 0.
      item->Init(static_cast<int>(lane.size()));
      lane.push_back(std::move(item));
    }
    lanes.push_back(std::move(lane));
  }
  return std::make_unique<EscapeGoalData>(std::move(lanes), std::move(links));
}

}  // namespace escape
