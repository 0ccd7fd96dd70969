#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "puzzle/model/EscapeSubStationData.h"

namespace escape {

// The holding station: sub-stations in order, a sub-station's id being its index. It only grows.
class EscapeStationData {
 public:
  explicit EscapeStationData(const std::vector<int>& seat_counts);

  const std::vector<std::unique_ptr<EscapeSubStationData>>& SubStations() const { return sub_stations_; }
  // Null when index is out of range.
  EscapeSubStationData* SubStation(int index) const;
  int RuntimeAddedCount() const { return runtime_added_count_; }

  EscapeSubStationData& AddNewEmptySubstation(int limit_count);

  // Where a man of color_id sits down: a partly filled sub-station of his colour, else the first empty one.
  bool TryGetFirstCollectInValidIndex(int color_id, int& sub_station_index, int& seat_index) const;
  bool TryGetSameCollectInValidForSameColor(int color_id, int& sub_station_index, int& seat_index) const;
  // The id of the first empty sub-station.
  std::optional<int> TryGetEmpty() const;
  // The Idle or Collecting_Out sub-station of color_id holding the fewest men (earlier on ties); -1 and 0
  // when none.
  bool TryGetFirstCollectOutValidIndex(int color_id, int& sub_station_index, int& collect_count) const;
  // Sub-stations holding men that are Idle or Collecting_Out, in station order.
  std::vector<EscapeSubStationData*> GetIdleNonEmptySubStations() const;

 private:
  std::vector<std::unique_ptr<EscapeSubStationData>> sub_stations_;
  int runtime_added_count_ = 0;
};

}  // namespace escape
