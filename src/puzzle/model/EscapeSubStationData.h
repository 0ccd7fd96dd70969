#pragma once

#include <vector>

#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/SmallIdSet.h"

namespace escape {

// A block of seats that holds men of one colour at a time.
class EscapeSubStationData {
 public:
  EscapeSubStationData(int id, int limit_count) : id_(id), limit_count_(limit_count) {}

  int Id() const { return id_; }
  int LimitCount() const { return limit_count_; }
  // Men flying in come first: while one is still on his way, no seated man may be given out.
  EscapeSubStationState State() const;
  // -1 when unstained; meaningful only while men are seated.
  int StainColorId() const { return stain_color_id_; }
  void SetStainColorId(int color_id) { stain_color_id_ = color_id; }

  // Seated men's ids, first seated first.
  const std::vector<int>& Seats() const { return seats_; }
  int UsedSeatCount() const { return static_cast<int>(seats_.size()); }
  bool IsEmpty() const { return seats_.empty(); }
  bool IsFull() const { return UsedSeatCount() == limit_count_; }
  int NextSeatIndex() const { return UsedSeatCount(); }
  bool IsManCollectingIn(int man_id) const { return in_collecting_man_id_set_.Contains(man_id); }

  void AddContent(int man_id) { seats_.push_back(man_id); }
  // Removes and returns the last collect_count seated men in seat order; "bounds overflow" when fewer sit.
  std::vector<int> PopOutContent(int collect_count);

  void SetCollectingManStart(int action_id, int man_id);
  void SetCollectingManEnd(int action_id, int man_id);
  void SetCollectToGoalStart(int) { ++out_flight_count_; }
  void SetCollectToGoalEnd(int);

 private:
  int id_;
  int limit_count_;
  int out_flight_count_ = 0;
  std::vector<int> seats_;
  SmallIdSet in_collecting_man_id_set_;
  int stain_color_id_ = -1;
};

}  // namespace escape
