#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/model/TileCoord.h"

namespace platform {
class ShapeRenderer;
}

namespace escape {

class EscapeDataManager;
class EscapeSceneResLoader;

// One floor tile: light, or dark while a hole covers its cell. Listens to the model's tile changes from
// OnCreate until OnRelease.
class EscapeTileFloorMono final : public platform::Component, public EscapeDataListener_MapTileContentChange {
 public:
  using platform::Component::OnCreate;

  // The model and the loader must outlive the tile's listening.
  void OnCreate(const TileCoord& coord, EscapeDataManager& data, EscapeSceneResLoader& loader);
  void InitLayout(platform::Vector3 local_position);
  void OnRelease();
  void SetDarkMaterial(bool dark);
  bool IsDark() const { return is_dark_; }
  const TileCoord& Coord() const { return coord_; }

  void OnTileContentAdded(const TileCoord& coord, IEscapeTileContentData& content) override;
  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) override;

  platform::ShapeRenderer* _renderer = nullptr;

 private:
  TileCoord coord_;
  EscapeDataManager* data_ = nullptr;
  EscapeSceneResLoader* loader_ = nullptr;
  bool is_dark_ = false;
};

}  // namespace escape
