#pragma once

#include <string>

namespace escape {

// The analytics records of the rules.
class IEscapeTrackEvent {
 public:
  virtual ~IEscapeTrackEvent() = default;
  // One hole tap: whether it took men, the first man's colour, how many, and where they went.
  virtual void Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                              const std::string& track_area_info) = 0;
};

}  // namespace escape
