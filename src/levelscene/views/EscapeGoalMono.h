#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/seam/IEscapeGoalView.h"

namespace platform {
class GameObject;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeGoalConnectorMono;
class EscapeGoalData;
class EscapeGoalGroupMono;
class EscapeGoalItemMono;
class EscapeSceneResLoader;
class LinkGroup;
struct ManJumpAniParam;

// The goal lanes side by side above the station.
class EscapeGoalMono final : public platform::Component, public IEscapeGoalView {
 public:
  static constexpr double kPullTowardStation = 0.7;
  static constexpr int kMaxLanes = 4;
  static constexpr float kPauseBeforeLanesMove = 0.5f;
  // A link whose boxes never report their pack would hold the level for good (real seconds).
  static constexpr double kLinkPackTimeout = 10;

  // A running link turn-out; disposing it stops the wait (sequences already started run on).
  class LinkTurnOutHandle {
   public:
    void Dispose() { *alive_ = false; }

   private:
    friend class EscapeGoalMono;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  // The record, the loader, the tweens and the tuning must outlive the level. More than four lanes are
  // refused with a "logic not implement" log line and build no lane.
  void LoadData(EscapeGoalData& data, EscapeSceneResLoader& loader, platform::TweenManager& tweens,
                const ManJumpAniParam& param);
  void UnloadData();
  // Stands at the anchor's depth plus 0.7 of the way to the station's top; without an anchor it keeps its
  // place.
  void AdaptScreen(double scale, double station_top_z, std::optional<platform::Vector3> anchor);

  IEscapeGoalItemView* GetItemById(int lane_id, int box_id) override;
  EscapeGoalItemMono* FindItem(int box_id) const;
  EscapeGoalGroupMono* GetGroup(int lane_id) const;
  const std::vector<EscapeGoalGroupMono*>& Groups() const { return groups_; }
  // Null when the link has no connector (any more).
  EscapeGoalConnectorMono* GetConnector(int link_id) const;
  void RemoveLinkMono(const EscapeGoalConnectorMono& connector);

  // Waits for every linked box's pack, flies them up, pauses, moves the lanes forward, then calls on_end
  // once.
  std::shared_ptr<LinkTurnOutHandle> PlayTurnOutLinkGroup(const LinkGroup& group,
                                                          const CalculateTurnInfoResult& result,
                                                          std::function<void()> on_end);

  platform::GameObject* _groupsRoot = nullptr;

 private:
  void ReLayoutGroups();
  void LoadLinkMono(const LinkGroup& group, EscapeSceneResLoader& loader);
  // Checks once a frame.
  void WaitLinkPacks(std::vector<int> box_ids, std::shared_ptr<LinkTurnOutHandle> handle,
                     std::shared_ptr<bool> timed_out, std::function<void()> next);

  EscapeGoalData* data_ = nullptr;
  platform::TweenManager* tweens_ = nullptr;
  std::vector<EscapeGoalGroupMono*> groups_;
  std::map<int, EscapeGoalConnectorMono*> connectors_;
};

}  // namespace escape
