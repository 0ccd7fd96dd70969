#pragma once

#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/model/EscapeTileContentBase.h"

namespace escape {

// One man on one tile.
class EscapeTileContent_Man final : public EscapeTileContentBase {
 public:
  explicit EscapeTileContent_Man(int id) : EscapeTileContentBase(id, MapElementType::Man) {}

  // From the document: Idle, colour "a", hidden "h", man-wood "iw".
  void Init(const TileCoord& cover, const MapElementProperty& property);
  // Released by an entrance: state None until the spawn ends.
  void InitFromEntrance(const TileCoord& cover, int color_id);
  // Made by a multi-man group: Idle at once, never hidden, no man-wood block.
  void InitFromMultiGroup(const TileCoord& cover, int color_id);

  int ColorId() const { return color_id_; }
  EscapeManState State() const { return state_; }
  bool IsHidden() const { return hidden_; }
  void UnHidden() { hidden_ = false; }
  bool IsFromEntrance() const { return is_from_entrance_; }
  bool InverseWood() const { return is_inverse_wood_; }

  void SetSpawnFromEntranceStart(int entrance_id);
  void SetSpawnFromEntranceEnd(int entrance_id);
  void SetSpawnFromMultiGroupEnd();
  // Only Idle -> BufLocked (locked) and BufLocked -> Idle (unlocked); anything else logs and throws "state
  // err".
  void SetBufLocked(MapBufType buf_type, bool locked);

  bool IsAttachedToMap() const override;
  bool IsCollectableOnMap(int target_color, bool ignore_hidden) const override;
  bool IsCollectableToGoal(int& goal_color) const override;
  bool IsCollectableToStation(int& station_color) const override;
  void SetOnMapCollectStart(int action_id, int target_id) override;
  void SetOnMapCollectEnd(int action_id, int target_id) override;
  void SetOnStationCollectStart(int action_id, int station_index) override;
  void SetOnStationCollectEnd(int action_id, int station_index) override;
  void SetOnGoalCollectFromMapStart(int action_id, int goal_id) override;
  void SetOnGoalCollectFromMapEnd(int action_id, int goal_id) override;
  void SetCollectFromStationToGoalStart(int action_id, int station_id, int goal_item_id) override;
  void SetCollectFromStationToGoalEnd(int action_id, int station_id, int goal_item_id) override;
  void SetCollectFailStart(int action_id) override;
  void SetCollectFailEnd(int action_id) override;

 private:
  void Place(const TileCoord& cover, int color_id, EscapeManState state);

  int color_id_ = 0;
  EscapeManState state_ = EscapeManState::None;
  bool hidden_ = false;
  bool is_from_entrance_ = false;
  bool is_inverse_wood_ = false;
};

}  // namespace escape
