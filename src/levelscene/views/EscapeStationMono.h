#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "puzzle/seam/IEscapeStationView.h"

namespace platform {
class GameObject;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeComponentFactory;
class EscapeStationData;
class EscapeSubStation32Mono;

// The holding station: its 32-seat blocks in a row, centred, above the map.
class EscapeStationMono final : public platform::Component, public IEscapeStationView {
 public:
  static constexpr int kSeatsPerSubStation = 32;
  static constexpr double kSubStationGap = 0.3;
  static constexpr double kGapAboveMap = 0.1;
  static constexpr double kPullTowardAnchor = 0.3;

  // A block whose seat count is not 32 is left out with a "logic err" log line. The record and the factory
  // must outlive the level.
  void LoadData(EscapeStationData& data, EscapeComponentFactory& factory,
                platform::TweenManager* tweens = nullptr);
  void UnloadData();
  // With the map's scale and top; without an anchor the station keeps its place across and in height.
  void AdaptScreen(double scale, double map_top_z, std::optional<platform::Vector3> anchor);
  double GetStationTopZ() const;
  const std::vector<EscapeSubStation32Mono*>& SubStations() const { return sub_stations_; }
  // Null when the index has no view.
  EscapeSubStation32Mono* GetChild(int station_index) const;

  void RuntimeAddSubStation32(int sub_station_id) override;

  platform::GameObject* _subStationRoot = nullptr;

 private:
  // False, logged, when the record is refused.
  bool AddSubStationView(int index);
  void Layout();
  double FirstHalfDepth() const;

  EscapeStationData* data_ = nullptr;
  EscapeComponentFactory* factory_ = nullptr;
  platform::TweenManager* tweens_ = nullptr;
  std::vector<EscapeSubStation32Mono*> sub_stations_;
  double scale_ = 1;
};

}  // namespace escape
