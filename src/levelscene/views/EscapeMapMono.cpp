/*
 * Builds the visual board from a map model and answers where cells lie, how big the board is and
 * which view belongs to an id. LoadMapData stores the grid size before it creates floors, since
 * their positions derive from it, and then creates the contents, which ask the map for their
 * place. Two dictionaries keep plain pointers to floors and views for lookup and release.
 * Positions are centred on the full grid, while the screen fit uses the extent of the cells that
 * got a floor.
 */
#include "levelscene/views/EscapeMapMono.h"

#include <algorithm>

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeTileFloorMono.h"
#include "levelscene/views/EscapeUpDownBarrierMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeMapDefine.h"

namespace escape {
namespace {

constexpr double kTileX = EscapeMapDefine::TileFloorSize.X;
constexpr double kTileZ = EscapeMapDefine::TileFloorSize.Z;

}  // namespace

void EscapeMapMono::LoadMapData(EscapeMapData& map_data, EscapeDataManager& data,
                                EscapeComponentFactory& factory) {
  factory_ = &factory;
  grid_width_ = map_data.MapWidth();
  grid_height_ = map_data.MapHeight();
  world_local_width_ = kTileX * grid_width_;
  world_local_height_ = kTileZ * grid_height_;
  // Clearing drops the pointers without calling OnRelease, so a reload needs UnloadData first.
  floor_dict_.clear();
  content_dict_.clear();
  // Running minimum and maximum: the first floor replaces both pairs, which holds for coordinates
  // from 0 to 999.
  min_coord_x_ = 999;
  min_coord_y_ = 999;
  max_coord_x_ = 0;
  max_coord_y_ = 0;
  for (const TileCoord& coord : map_data.TileDict().AllHasValueCoords()) {
    EscapeTileFloorMono* floor = factory.CreateFloor(GetGameObject());
    if (floor == nullptr) {
      continue;
    }
    floor->OnCreate(coord, data, factory.Loader());
    floor->InitLayout(CalculateTileCoordLocalPosition(coord));
    floor_dict_[coord] = floor;
    min_coord_x_ = std::min(min_coord_x_, coord.X());
    min_coord_y_ = std::min(min_coord_y_, coord.Y());
    max_coord_x_ = std::max(max_coord_x_, coord.X());
    max_coord_y_ = std::max(max_coord_y_, coord.Y());
  }
  if (floor_dict_.empty()) {
    // No floor at all: the fit counts one cell instead of a negative extent.
    platform::Log::Error("EscapeMapMono: the map has no floor cell");
    min_coord_x_ = min_coord_y_ = max_coord_x_ = max_coord_y_ = 0;
  }
  for (const auto& content : map_data.TileContents()) {
    if (AbsEscapeTileContentMono* view = CreateContent(*content)) {
      content_dict_[content->GetContentId()] = view;
    }
  }
}

AbsEscapeTileContentMono* EscapeMapMono::CreateContent(const IEscapeTileContentData& data) {
  AbsEscapeTileContentMono* view = factory_->CreateTileContent(data, GetGameObject());
  if (view == nullptr) {
    return nullptr;
  }
  // OnCreate must come before OnLayout, because a layout may read the record stored there, as the
  // hole does for its covers.
  view->OnCreate(data, *factory_);
  view->OnLayout(*this);
  return view;
}

void EscapeMapMono::UnloadData() {
  for (auto& [coord, floor] : floor_dict_) {
    floor->OnRelease();
  }
  floor_dict_.clear();
  // A view must not call ReleaseContent from its OnRelease here, as that would erase the entry
  // this loop stands on.
  for (auto& [id, view] : content_dict_) {
    view->OnRelease();
  }
  content_dict_.clear();
}

// Cell centre relative to the grid centre, with the cell's Y running along z. In a grid 4 wide, X
// = 0 gives 0.5 - 2 = -1.5 tiles and X = 3 gives +1.5.
platform::Vector3 EscapeMapMono::CalculateTileCoordLocalPosition(const TileCoord& coord) const {
  return {kTileX * coord.X() + kTileX / 2 - world_local_width_ / 2, 0,
          kTileZ * coord.Y() + kTileZ / 2 - world_local_height_ / 2};
}

platform::Vector3 EscapeMapMono::CalculateTileCoordWorldPosition(const TileCoord& coord) const {
  const auto found = floor_dict_.find(coord);
  if (found == floor_dict_.end()) {
    return {-999, -999, -999};
  }
  // Read from the floor's transform, so the scale and position set by AdaptScreen are included.
  return found->second->GetTransform().Position();
}

platform::Vector3 EscapeMapMono::CalculateCoversLocalPosition(const std::vector<TileCoord>& covers) const {
  if (covers.empty()) {
    return {};
  }
  // Gives the centre only if the first and last covers are opposite corners: (1,1) to (2,2) yields
  // 1.5, 1.5 in cells.
  return (CalculateTileCoordLocalPosition(covers.front()) + CalculateTileCoordLocalPosition(covers.back())) *
         0.5;
}

TileCoord EscapeMapMono::CoversExtent(const std::vector<TileCoord>& covers) {
  if (covers.empty()) {
    return {0, 0};
  }
  int min_x = covers.front().X();
  int max_x = min_x;
  int min_y = covers.front().Y();
  int max_y = min_y;
  for (const TileCoord& cover : covers) {
    min_x = std::min(min_x, cover.X());
    max_x = std::max(max_x, cover.X());
    min_y = std::min(min_y, cover.Y());
    max_y = std::max(max_y, cover.Y());
  }
  // Both ends count, hence the + 1: X from 2 to 4 and Y at 5 give 3 x 1, whatever the order of the
  // covers.
  return {max_x - min_x + 1, max_y - min_y + 1};
}

AbsEscapeTileContentMono* EscapeMapMono::RuntimeCreateContentMono(const IEscapeTileContentData& data) {
  AbsEscapeTileContentMono* view = CreateContent(data);
  if (view != nullptr) {
    content_dict_[data.GetContentId()] = view;
  }
  return view;
}

platform::Vector2 EscapeMapMono::GetGridSize() const {
  return {static_cast<double>(max_coord_x_ - min_coord_x_ + 1),
          static_cast<double>(max_coord_y_ - min_coord_y_ + 1)};
}

platform::Vector2 EscapeMapMono::GetLocalWorldSize() const {
  const platform::Vector2 grid = GetGridSize();
  return {kTileX * grid.x, kTileZ * grid.y};
}

double EscapeMapMono::AdaptScreen(const platform::Rect& area, float config_fixed_scale) {
  const platform::Vector2 grid = GetGridSize();
  // Small maps are fitted as if they had the minimum size, so 5 columns count as 10 and the tiles
  // don't grow to fill the area.
  const double cols = std::max(grid.x, static_cast<double>(kMinAdaptCols));
  const double rows = std::max(grid.y, static_cast<double>(kMinAdaptRows));
  // A tiny factor such as 0.05 counts as not set and becomes 1.
  const double k = config_fixed_scale > kFixedScaleThreshold ? config_fixed_scale : 1.0;
  const double scale =
      std::min({k * area.width / (kTileX * cols), k * area.height / (kTileZ * rows), kMaxAdaptScale});
  GetTransform().SetLocalScale({scale, scale, scale});
  // The depth centre uses the factor too: with k = 0.8 the map sits at 0.4 of the area's depth,
  // not at half.
  GetTransform().SetPosition({area.x + area.width / 2, 0, area.y + k * area.height / 2});
  return scale;
}

double EscapeMapMono::GetMapTopZ() const {
  return GetTransform().Position().z + GetTransform().LocalScale().z * kTileZ * GetGridSize().y / 2;
}

AbsEscapeTileContentMono* EscapeMapMono::FindContent(int content_id) const {
  const auto found = content_dict_.find(content_id);
  return found != content_dict_.end() ? found->second : nullptr;
}

IEscapeContentView* EscapeMapMono::FindContentView(int content_id) {
  return FindContent(content_id);
}

IEscapeHoleView* EscapeMapMono::FindHoleView(int hole_id) {
  // The cast gives null both for an unknown id and for a content of another kind.
  return dynamic_cast<EscapeNormalHoleMono*>(FindContent(hole_id));
}

IEscapeBarrierView* EscapeMapMono::FindBarrierView(int barrier_id) {
  return dynamic_cast<EscapeUpDownBarrierMono*>(FindContent(barrier_id));
}

void EscapeMapMono::ReleaseContent(int content_id) {
  const auto found = content_dict_.find(content_id);
  if (found == content_dict_.end()) {
    return;
  }
  AbsEscapeTileContentMono* view = found->second;
  // Erased before the release, so code run by OnRelease no longer finds this id; the view pointer
  // was copied because erasing invalidates the iterator.
  content_dict_.erase(found);
  view->OnRelease();
}

}  // namespace escape
