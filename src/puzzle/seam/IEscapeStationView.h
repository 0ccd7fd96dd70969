#pragma once

namespace escape {

// The holding station's view.
class IEscapeStationView {
 public:
  virtual ~IEscapeStationView() = default;
  // Builds the view of a 32-seat sub-station added during play and lays the station out again.
  virtual void RuntimeAddSubStation32(int sub_station_id) = 0;
};

}  // namespace escape
