/*
 * Searches the sub-stations in index order for a seat for a man or for men to give back. Seating
 * goes by colour and free seats, whereas giving out also depends on the state, through CanGiveOut.
 * The searches only report what they find and leave the seating or removal to the caller. Since
 * sub-stations are appended and not removed, a reported id can be passed straight to SubStation.
 */
#include "puzzle/model/EscapeStationData.h"

namespace escape {

namespace {

bool CanGiveOut(const EscapeSubStationData& sub_station) {
  return !sub_station.IsEmpty() && (sub_station.State() == EscapeSubStationState::Idle ||
                                    sub_station.State() == EscapeSubStationState::Collecting_Out);
}

}  // namespace

EscapeStationData::EscapeStationData(const std::vector<int>& seat_counts) {
  for (const int seats : seat_counts) {
    // The size is read before the list grows, so ids run 0, 1, 2 in the order of seat_counts.
    sub_stations_.push_back(
        std::make_unique<EscapeSubStationData>(static_cast<int>(sub_stations_.size()), seats));
  }
}

EscapeSubStationData* EscapeStationData::SubStation(int index) const {
  if (index < 0 || index >= static_cast<int>(sub_stations_.size())) {
    return nullptr;
  }
  return sub_stations_[static_cast<std::size_t>(index)].get();
}

EscapeSubStationData& EscapeStationData::AddNewEmptySubstation(int limit_count) {
  sub_stations_.push_back(
      std::make_unique<EscapeSubStationData>(static_cast<int>(sub_stations_.size()), limit_count));
  // Counts only the additions made here, not the sub-stations from the constructor. The returned
  // reference survives later additions because the list stores pointers.
  ++runtime_added_count_;
  return *sub_stations_.back();
}

bool EscapeStationData::TryGetFirstCollectInValidIndex(int color_id, int& sub_station_index,
                                                       int& seat_index) const {
  // Trying his colour first keeps empty sub-stations free for other colours. For colour 2, with 0
  // full of that colour, 1 partly filled with it and 2 empty, the answer is 1; were 1 full as
  // well, it would be 2.
  if (TryGetSameCollectInValidForSameColor(color_id, sub_station_index, seat_index)) {
    return true;
  }
  if (const std::optional<int> empty = TryGetEmpty()) {
    sub_station_index = *empty;
    seat_index = 0;
    return true;
  }
  sub_station_index = -1;
  seat_index = -1;
  return false;
}

bool EscapeStationData::TryGetSameCollectInValidForSameColor(int color_id, int& sub_station_index,
                                                             int& seat_index) const {
  for (const auto& sub_station : sub_stations_) {
    // Empty sub-stations are passed over here and left to TryGetEmpty.
    if (!sub_station->IsEmpty() && !sub_station->IsFull() && sub_station->StainColorId() == color_id) {
      sub_station_index = sub_station->Id();
      seat_index = sub_station->NextSeatIndex();
      return true;
    }
  }
  sub_station_index = -1;
  seat_index = -1;
  return false;
}

std::optional<int> EscapeStationData::TryGetEmpty() const {
  for (const auto& sub_station : sub_stations_) {
    if (sub_station->IsEmpty()) {
      return sub_station->Id();
    }
  }
  return std::nullopt;
}

bool EscapeStationData::TryGetFirstCollectOutValidIndex(int color_id, int& sub_station_index,
                                                        int& collect_count) const {
  sub_station_index = -1;
  int best = 999;
  for (const auto& sub_station : sub_stations_) {
    // The strict comparison decides ties: matching sub-stations holding 3, 1 and 1 men give the
    // second one, with a collect_count of 1.
    if (CanGiveOut(*sub_station) && sub_station->StainColorId() == color_id &&
        sub_station->UsedSeatCount() < best) {
      sub_station_index = sub_station->Id();
      best = sub_station->UsedSeatCount();
    }
  }
  if (sub_station_index < 0) {
    collect_count = 0;
    return false;
  }
  collect_count = best;
  return true;
}

std::vector<EscapeSubStationData*> EscapeStationData::GetIdleNonEmptySubStations() const {
  std::vector<EscapeSubStationData*> result;
  for (const auto& sub_station : sub_stations_) {
    if (CanGiveOut(*sub_station)) {
      // The station keeps ownership; the caller gets plain pointers.
      result.push_back(sub_station.get());
    }
  }
  return result;
}

}  // namespace escape
