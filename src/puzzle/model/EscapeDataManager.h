#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/OrderedIntMap.h"
#include "puzzle/document/EscapeGoalEditorData.h"
#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/document/EscapeStationEditorData.h"
#include "puzzle/model/EscapeDataManager_Listeners.h"
#include "puzzle/model/EscapeFailData.h"
#include "puzzle/model/EscapeGameStateData.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeStationData.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace escape {

// The model of the level being played. Every change others must hear of goes through an operation here,
// which changes the data first and then announces the change, synchronously and in registration order, on one
// of the six listener lists; a listener may call back in. Ids and indexes come from the model: an unknown one
// throws PuzzleError before anything changes. One instance per level, between Create and Destroy.
class EscapeDataManager {
 public:
  // What counting one man into a hole changed: holes whose capacity counter or second-layer counter moved.
  struct HoleCollectEndUpdateInfo {
    std::set<int> UpdatedLimitHoleIds;
    std::set<int> UpdatedSecondLayerHoleIds;
  };

  // Id -> level entries of an unlock table, in their stored order.
  using UnlockTable = OrderedIntMap<int>;

  // A new empty manager becomes the instance (an earlier one is destroyed).
  static EscapeDataManager& Create();
  // The current manager, or null outside a level.
  static EscapeDataManager* Instance();
  // Releases the instance and clears it; nothing when there is none.
  static void Destroy();

  // Parses the map, the station and the goal lanes, in that order; the records must have been validated.
  // A broken record throws and leaves the manager as it was.
  void Load(const EscapeMapEditorData& map_record, const EscapeStationEditorData& station_record,
            const EscapeGoalEditorData& goal_record, FinalLoadedLevelConfig level_config);
  // Releases the goal lanes and empties the listener lists; repeatable.
  void Release();

  bool IsLoaded() const { return map_data_ != nullptr; }
  EscapeMapData& MapData() const;
  EscapeStationData& StationData() const;
  EscapeGoalData& GoalData() const;
  EscapeFailData& FailData() { return fail_data_; }
  EscapeGameStateData& GameStateData() { return game_state_data_; }
  const FinalLoadedLevelConfig& LoadedLevelConfig() const { return loaded_level_config_; }
  EscapeDataManager_Listeners& Listener() { return listeners_; }

  // Queries.
  int GetContentIdByCoord(const TileCoord& coord) const;
  bool HasMapContent(const TileCoord& coord, IEscapeTileContentData*& content) const;
  const std::vector<IEscapeTileContentData*>& GetAllContentByType(MapElementType type) const;

  // Men into holes.
  void SetManGroupsCollectByHoleStart(const std::vector<std::vector<int>>& man_id_list, int hole_id,
                                      int action_id);
  void SetManCollectByHoleStart(int man_id, int hole_id, int action_id);
  void SetManGroupsCollectByHoleEnd(const std::vector<std::vector<int>>& man_id_list, int hole_id,
                                    int action_id);
  void SetHoleCollectManStart(int hole_id, int man_id, int action_id);
  void SetManCollectByHoleEnd(int man_id, int hole_id, int action_id);
  HoleCollectEndUpdateInfo SetHoleCollectManEnd(int hole_id, int man_id, int action_id,
                                                bool is_force_escape_to_goal);
  bool DecreaseSecondLayerHoleByColor(int action_id, int color_id, int man_id, int& hole_id);
  bool DecreaseLimitHoleByColor(int action_id, int color_id, int man_id, int& hole_id);
  bool TryDestroyLimitHole(int hole_id, int action_id);
  bool TryDestroySecondLayerHole(int hole_id, int action_id);
  void NotifyHoleClicked(int hole_id, std::optional<PropType> prop_type);

  // Men into the station.
  void AddCollectToStation(int action_id, int man_id, int station_index, int seat_index);
  void SetManCollectByStationStart(int man_id, int station_index, int action_id);
  void SetManCollectByStationEnd(int man_id, int station_index, int action_id);

  // Men from the board into goal boxes.
  void AddCollectMapToGoal(int action_id, int man_id, int goal_id);
  void SetManCollectFromMapToGoalStart(int man_id, int goal_id, int action_id);
  void SetManCollectFromMapToGoalEnd(int man_id, int goal_id, int action_id);

  // Men from the station into goal boxes.
  std::vector<int> AddCollectStationToGoal(int action_id, int sub_station_index, int goal_id,
                                           int collect_count);
  void SetStationCollectOutToGoalStart(int action_id, int station_id, int goal_id);
  void SetStationCollectOutToGoalEnd(int action_id, int station_id, int goal_id);
  void SetManCollectFromStationToGoalStart(int action_id, int station_id, int goal_id,
                                           const std::vector<int>& man_ids);
  void SetManCollectFromStationToGoalEnd(int action_id, int station_id, int goal_id,
                                         const std::vector<int>& man_ids);

  // Revive; the caller has already taken the man from his seat.
  void ReviveCollectManFromStationToGoal(int man_id, int goal_id);
  void AddFailPoolToGoal(int man_id, int goal_id);
  // A revived man has landed in his box: collected like every man who lands there, however he left.
  void SetReviveManToGoalEnd(int man_id, int goal_id, GoalChangeFrom from);

  // Dead pool.
  void AddFailCollectInfo(int action_id, int man_id);
  void SetManCollectFailStart(int man_id, int action_id);
  void SetManCollectFailEnd(int man_id, int action_id);

  // Goal announcements; the data-side one also raises the collected score.
  void OnGoalChanged_Data(GoalChangeFrom from, int goal_id, int count);
  void OnGoalChanged_AnimEnd(GoalChangeFrom from, int goal_id, int count);

  // Goal turn-out.
  void SetGoalTurnOutStart(int action_id, int group_id, const std::vector<ItemTurnOutCalculateInfo>& detail);
  void SetGoalTurnOutEnd(int action_id, int group_id, const std::vector<ItemTurnOutCalculateInfo>& detail);
  void SetGoalLinkTurnOutStart(int action_id, int link_id);
  void SetGoalLinkTurnOutEnd(int action_id, int link_id, const CalculateTurnInfoResult& detail);

  // Contents added during play; their tiles must be free (PuzzleError "state err" otherwise, nothing
  // changed).
  void AddContentsFromEntrance(const std::vector<std::shared_ptr<EscapeTileContent_Man>>& men,
                               int entrance_id);
  void AddContentsFromManWood(const std::vector<TileCoord>& covers,
                              const std::shared_ptr<EscapeTileContent_Wood>& wood);
  EscapeTileContent_Man& AddContentsFromMultiManGroup(int man_id, const TileCoord& coord, int color_id);

  void SetHiddenManShown(const std::vector<int>& man_ids);
  void SetLockHoleUnlocked(int key_hole_id, int lock_hole_id);
  // One man more has entered a hole: every listed hole's ice lock goes down by one.
  void DecreaseHoleIceLock(const std::vector<int>& hole_ids);

  // Props: one prepared at a time.
  void SetPreparedProp(PropType type);
  void UnsetPreparedProp(bool manual_cancel);
  void SetUsedProp(PropType type);
  void AddPropCount(PropType type, int count);

  // Unlock notices at a level start. prop_unlock_level is common_const.PropUnlockLevel (prop id -> level) and
  // cur_prop_unlock_lv the player's GameProcess.CurPropUnlockLv, raised to level when a prop is announced.
  static std::optional<int> TryPropUnlock(int level, const UnlockTable& prop_unlock_level,
                                          int& cur_prop_unlock_lv);
  // gameplay_unlocked is common_const.GameplayUnlocked (feature id -> level); a feature listed at level n is
  // announced when level n + 1 starts. cur_feature_unlock_lv is GameProcess.CurFeatureUnlockLv.
  static std::optional<int> TryFeatureUnlock(int level, const UnlockTable& gameplay_unlocked,
                                             int& cur_feature_unlock_lv);

 private:
  IEscapeTileContentData& RequireContent(int content_id) const;
  EscapeTileContent_Man& RequireMan(int man_id) const;
  EscapeTileContent_NormalHole& RequireHole(int hole_id) const;
  EscapeSubStationData& RequireSubStation(int index) const;
  EscapeGoalItemData& RequireGoal(int goal_id) const;
  // Throws "state err" when a tile of covers already holds a content.
  void RequireFreeTiles(const std::vector<TileCoord>& covers) const;
  void PlaceOnBoard(std::shared_ptr<IEscapeTileContentData> content);
  void SetLaneStateAfterTurnOut(int lane_id);

  std::unique_ptr<EscapeMapData> map_data_;
  std::unique_ptr<EscapeStationData> station_data_;
  std::unique_ptr<EscapeGoalData> goal_data_;
  EscapeFailData fail_data_;
  EscapeGameStateData game_state_data_;
  FinalLoadedLevelConfig loaded_level_config_;
  EscapeDataManager_Listeners listeners_;
};

}  // namespace escape
