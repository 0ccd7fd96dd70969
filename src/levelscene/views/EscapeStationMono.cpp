/*
 * Builds one view per sub-station record, sets the views in a centred row and places that row
 * above the map. LoadData keeps the record and the factory, fills the list through
 * AddSubStationView and finishes with Layout; RuntimeAddSubStation32 takes the same two steps for
 * one later block. Views are only appended, because a list index doubles as a record index.
 * AdaptScreen remembers its scale, so a block added afterwards gets it too.
 */
#include "levelscene/views/EscapeStationMono.h"

#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeStationData.h"
#include "puzzle/model/EscapeSubStationData.h"

namespace escape {

void EscapeStationMono::LoadData(EscapeStationData& data, EscapeComponentFactory& factory,
                                 platform::TweenManager* tweens) {
  data_ = &data;
  factory_ = &factory;
  tweens_ = tweens;
  sub_stations_.clear();
  for (std::size_t index = 0; index < data.SubStations().size(); ++index) {
    if (!AddSubStationView(static_cast<int>(index))) {
      break;
    }
  }
  Layout();
}

bool EscapeStationMono::AddSubStationView(int index) {
  const EscapeSubStationData* sub_station = data_->SubStation(index);
  if (sub_station == nullptr) {
    return false;
  }
  // A view's index is its record's index, so nothing is shown past a record without a view.
  if (index != static_cast<int>(sub_stations_.size())) {
    platform::Log::Error("logic err: sub-station ", sub_station->Id(),
                         " follows a sub-station without a view");
    return false;
  }
  if (sub_station->LimitCount() != kSeatsPerSubStation) {
    platform::Log::Error("logic err: sub-station ", sub_station->Id(), " holds ", sub_station->LimitCount(),
                         " seats, not ", kSeatsPerSubStation,
                         "; it and the sub-stations after it are not shown");
    return false;
  }
  platform::GameObject& parent = _subStationRoot != nullptr ? *_subStationRoot : GetGameObject();
  EscapeSubStation32Mono* view = factory_->CreateSubStation32(parent);
  if (view == nullptr) {
    return false;
  }
  view->OnCreate(*sub_station, &factory_->Colors(), tweens_);
  view->SetAdaptScale(scale_);
  sub_stations_.push_back(view);
  return true;
}

// The views drop their queued display changes, but their objects are not destroyed here. Clearing
// data_ turns a later RuntimeAddSubStation32 into a no-op.
void EscapeStationMono::UnloadData() {
  for (EscapeSubStation32Mono* sub_station : sub_stations_) {
    sub_station->UnloadData();
  }
  sub_stations_.clear();
  data_ = nullptr;
}

void EscapeStationMono::Layout() {
  // Side by side with equal gaps, the row centred on the station's origin.
  std::vector<double> starts;
  double start = 0;
  for (const EscapeSubStation32Mono* sub_station : sub_stations_) {
    starts.push_back(start);
    start += sub_station->DesignBounds().Size().x + kSubStationGap;
  }
  // After the loop above, start holds the row's width plus one trailing gap, which is taken off
  // again here. Two blocks of width 4 have starts 0 and 4.3 and leave start at 8.6; the row is 8.3
  // wide and the centres fall at -2.15 and 2.15.
  for (std::size_t index = 0; index < sub_stations_.size(); ++index) {
    const double width = sub_stations_[index]->DesignBounds().Size().x;
    const double x = starts[index] - (start - kSubStationGap) / 2 + width / 2;
    sub_stations_[index]->GetTransform().SetLocalPosition({x, 0, 0});
  }
}

EscapeSubStation32Mono* EscapeStationMono::GetChild(int station_index) const {
  if (station_index < 0 || station_index >= static_cast<int>(sub_stations_.size())) {
    return nullptr;
  }
  return sub_stations_[static_cast<std::size_t>(station_index)];
}

double EscapeStationMono::FirstHalfDepth() const {
  return sub_stations_.empty() ? 0 : sub_stations_.front()->AdaptedBounds().Size().z / 2;
}

void EscapeStationMono::AdaptScreen(double scale, double map_top_z, std::optional<platform::Vector3> anchor) {
  scale_ = scale;
  GetTransform().SetLocalScale({scale, scale, scale});
  // The blocks need the new scale before FirstHalfDepth is called below, since it reads their
  // adapted bounds.
  for (EscapeSubStation32Mono* sub_station : sub_stations_) {
    sub_station->SetAdaptScale(scale);
  }
  const platform::Vector3 a = anchor.value_or(GetTransform().Position());
  double z = map_top_z + FirstHalfDepth() + kGapAboveMap;
  // A station that would fall short of its anchor moves only 30% of the way from it. With the
  // anchor at 10 and a fitted z of 8, it ends at 10 - 2 * 0.3 = 9.4.
  if (anchor && z < a.z) {
    z = a.z + (z - a.z) * kPullTowardAnchor;
  }
  GetTransform().SetPosition({a.x, a.y, z});
}

double EscapeStationMono::GetStationTopZ() const {
  return GetTransform().Position().z + FirstHalfDepth();
}

void EscapeStationMono::RuntimeAddSubStation32(int sub_station_id) {
  if (data_ == nullptr || factory_ == nullptr) {
    return;
  }
  for (std::size_t index = 0; index < data_->SubStations().size(); ++index) {
    if (data_->SubStations()[index]->Id() == sub_station_id) {
      AddSubStationView(static_cast<int>(index));
      Layout();
      return;
    }
  }
  platform::Log::Error("EscapeStationMono: no sub-station ", sub_station_id, " to show");
}

}  // namespace escape
