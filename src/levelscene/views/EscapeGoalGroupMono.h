#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "puzzle/model/ItemTurnOutCalculateInfo.h"

namespace platform {
class Sequence;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeColorConfig;
class EscapeGoalGroupData;
class EscapeGoalItemMono;
class EscapeSceneResLoader;
struct ManJumpAniParam;

// One goal lane: a column of boxes, the front box nearest the station.
class EscapeGoalGroupMono final : public platform::Component {
 public:
  using platform::Component::OnCreate;

  // The record, loader, tweens and tuning must outlive the lane.
  void OnCreate(const EscapeGoalGroupData& data, EscapeSceneResLoader& loader, platform::TweenManager& tweens,
                const ManJumpAniParam& param);
  void ReLayoutItems();
  void AdaptScreen(double scale);
  EscapeGoalItemMono* GetItemById(int box_id) const;
  void RemoveItem(EscapeGoalItemMono& item);
  void OnWillDestroy();

  // Boxes listed as Remove leave unless ignore_removal; the rest move forward by their steps.
  std::shared_ptr<platform::Sequence> PlayTurnOut(const std::vector<ItemTurnOutCalculateInfo>& plans,
                                                  bool ignore_removal);
  std::shared_ptr<platform::Sequence> ReLayoutItemsAnim(const std::vector<ItemTurnOutCalculateInfo>& plans);

  double BoundsWidth() const { return bounds_width_; }
  const std::list<EscapeGoalItemMono*>& Items() const { return items_; }

 private:
  double BoxDepth() const;
  platform::Vector3 SlotPosition(int index) const;

  platform::TweenManager* tweens_ = nullptr;
  const ManJumpAniParam* param_ = nullptr;
  std::list<EscapeGoalItemMono*> items_;
  double bounds_width_ = 0;
};

}  // namespace escape
