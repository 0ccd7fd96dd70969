/*
 * Keeps one floor tile's colour in step with the normal hole on its cell. OnCreate looks at the
 * content already there before subscribing, so a hole placed earlier is not missed; later changes
 * come through the two content callbacks, which ignore other cells and other content types.
 * OnRelease ends the subscription.
 */
#include "levelscene/views/EscapeTileFloorMono.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "platform/core/Transform.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

void EscapeTileFloorMono::OnCreate(const TileCoord& coord, EscapeDataManager& data,
                                   EscapeSceneResLoader& loader) {
  coord_ = coord;
  data_ = &data;
  loader_ = &loader;
  SetDarkMaterial(false);
  IEscapeTileContentData* content = nullptr;
  if (data.HasMapContent(coord, content) && content != nullptr) {
    OnTileContentAdded(coord, *content);
  }
  data.Listener().MapTileContentChangeListeners.Add(this);
}

void EscapeTileFloorMono::InitLayout(platform::Vector3 local_position) {
  GetTransform().SetLocalPosition(local_position);
}

void EscapeTileFloorMono::OnRelease() {
  // The stored pointer is compared with the current instance before it is used, because the model
  // may have been replaced or destroyed. Clearing it afterwards makes a second release harmless.
  if (data_ != nullptr && EscapeDataManager::Instance() == data_) {
    data_->Listener().MapTileContentChangeListeners.Remove(this);
  }
  data_ = nullptr;
}

void EscapeTileFloorMono::SetDarkMaterial(bool dark) {
  is_dark_ = dark;
  if (_renderer != nullptr && loader_ != nullptr) {
    _renderer->SetColor(loader_->LoadFloorMat(dark).Color);
  }
}

void EscapeTileFloorMono::OnTileContentAdded(const TileCoord& coord, IEscapeTileContentData& content) {
  if (coord == coord_ && content.GetContentType() == MapElementType::NormalHole) {
    SetDarkMaterial(true);
  }
}

void EscapeTileFloorMono::OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) {
  if (coord == coord_ && content.GetContentType() == MapElementType::NormalHole) {
    SetDarkMaterial(false);
  }
}

}  // namespace escape
