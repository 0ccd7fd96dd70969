#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/IEscapeMapView.h"

namespace escape {

class AbsEscapeTileContentMono;
class EscapeComponentFactory;
class EscapeDataManager;
class EscapeMapData;
class EscapeTileFloorMono;
class IEscapeTileContentData;

// The board view: one floor per cell of the map and one view per content, by content id, under this object,
// whose origin is the centre of the document's grid.
class EscapeMapMono final : public platform::Component, public IEscapeMapView {
 public:
  static constexpr int kMinAdaptCols = 10;
  static constexpr int kMinAdaptRows = 12;
  static constexpr double kMaxAdaptScale = 0.455;
  static constexpr double kFixedScaleThreshold = 0.1;

  // Floors first, then every content of the model; the factory and the model must outlive the load. An
  // unlisted content kind ends the load with the factory's error.
  void LoadMapData(EscapeMapData& map_data, EscapeDataManager& data, EscapeComponentFactory& factory);
  // Releases floors and views without destroying them; harmless when repeated.
  void UnloadData();

  platform::Vector3 CalculateTileCoordLocalPosition(const TileCoord& coord) const;
  // (-999, -999, -999) for a cell without a floor.
  platform::Vector3 CalculateTileCoordWorldPosition(const TileCoord& coord) const;
  // The midpoint of the first and the last covered cell (the origin when there is none).
  platform::Vector3 CalculateCoversLocalPosition(const std::vector<TileCoord>& covers) const;
  // Cells across and along the covers' bounding box (0 x 0 when empty).
  static TileCoord CoversExtent(const std::vector<TileCoord>& covers);

  // A view for a content that comes onto the board in play, registered under its id (replacing one there).
  AbsEscapeTileContentMono* RuntimeCreateContentMono(const IEscapeTileContentData& data);

  // The floor cells' extent, and times the tile size.
  platform::Vector2 GetGridSize() const;
  platform::Vector2 GetLocalWorldSize() const;
  // Fits the map into the ground rectangle area (x, z, width, depth) with the configured fixed scale; gives
  // the scale.
  double AdaptScreen(const platform::Rect& area, float config_fixed_scale);
  // Ground depth of the map's upper edge (real floor rows).
  double GetMapTopZ() const;

  int GridWidth() const { return grid_width_; }
  int GridHeight() const { return grid_height_; }
  const std::map<int, AbsEscapeTileContentMono*>& ContendDict() const { return content_dict_; }
  const std::unordered_map<TileCoord, EscapeTileFloorMono*>& FloorDict() const { return floor_dict_; }
  AbsEscapeTileContentMono* FindContent(int content_id) const;

  IEscapeContentView* FindContentView(int content_id) override;
  IEscapeHoleView* FindHoleView(int hole_id) override;
  IEscapeBarrierView* FindBarrierView(int barrier_id) override;
  void ReleaseContent(int content_id) override;

 private:
  AbsEscapeTileContentMono* CreateContent(const IEscapeTileContentData& data);

  EscapeComponentFactory* factory_ = nullptr;
  int grid_width_ = 0;
  int grid_height_ = 0;
  double world_local_width_ = 0;
  double world_local_height_ = 0;
  std::unordered_map<TileCoord, EscapeTileFloorMono*> floor_dict_;
  std::map<int, AbsEscapeTileContentMono*> content_dict_;
  int min_coord_x_ = 999;
  int min_coord_y_ = 999;
  int max_coord_x_ = 0;
  int max_coord_y_ = 0;
};

}  // namespace escape
