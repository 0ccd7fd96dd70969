#include "levelscene/views/EscapeEntranceMono.h"

#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"

namespace escape {

void EscapeEntranceMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& /*factory*/) {
  data_ = &dynamic_cast<const EscapeTileContent_Entrance&>(data);
  id_ = data_->GetContentId();
}

void EscapeEntranceMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(data_->Covers()));
  const TileCoord extent = EscapeMapMono::CoversExtent(data_->Covers());
  if (_body != nullptr) {
    const platform::Vector3 size = _body->Size();
    _body->SetSize({extent.X() - 0.05, size.y, extent.Y() - 0.05});
  }
  if (_rotateRoot != nullptr) {
    _rotateRoot->GetTransform().SetLocalEulerAngles(
        {0, (static_cast<int>(data_->Direction()) - 4) * 90.0, 0});
  }
  if (_text != nullptr) {
    _text->SetText(std::to_string(data_->Queue().size()));
  }
}

}  // namespace escape
