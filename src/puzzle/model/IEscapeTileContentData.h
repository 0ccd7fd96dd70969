/*
 * Lets board code handle men, holes, entrances, barriers and wood through one interface. The
 * questions are const and tell what a content is, where it lies and whether it can be collected.
 * The events come in Start and End pairs, and a kind that has states moves through them on these
 * calls, so its later answers depend on the events it has received.
 */
#pragma once

#include <vector>

#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/TileCoord.h"

namespace escape {

// Everything that stands on the board. Answers are negative for every kind but men unless a kind says
// otherwise.
class IEscapeTileContentData {
 public:
  // Virtual so that deleting a content through this interface runs the derived destructor.
  virtual ~IEscapeTileContentData() = default;

  virtual int GetContentId() const = 0;
  virtual MapElementType GetContentType() const = 0;
  virtual const std::vector<TileCoord>& Covers() const = 0;
  // The anchor: the first covered tile.
  virtual TileCoord Cover() const = 0;
  virtual bool IsAttachedToMap() const = 0;
  virtual bool IsCollectableOnMap(int target_color, bool ignore_hidden) const = 0;
  // The colour is an output and may be set on a no as well, so the return value decides.
  virtual bool IsCollectableToGoal(int& goal_color) const = 0;
  virtual void SetOnMapCollectStart(int action_id, int target_id) = 0;
  virtual void SetOnMapCollectEnd(int action_id, int target_id) = 0;
  virtual bool IsCollectableToStation(int& station_color) const = 0;
  virtual void SetOnStationCollectStart(int action_id, int station_index) = 0;
  virtual void SetOnStationCollectEnd(int action_id, int station_index) = 0;
  virtual void SetOnGoalCollectFromMapStart(int action_id, int goal_id) = 0;
  virtual void SetOnGoalCollectFromMapEnd(int action_id, int goal_id) = 0;
  virtual void SetCollectFromStationToGoalStart(int action_id, int station_id, int goal_item_id) = 0;
  virtual void SetCollectFromStationToGoalEnd(int action_id, int station_id, int goal_item_id) = 0;
  virtual void SetCollectFailStart(int action_id) = 0;
  virtual void SetCollectFailEnd(int action_id) = 0;
};

}  // namespace escape
