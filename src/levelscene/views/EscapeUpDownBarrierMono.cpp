#include "levelscene/views/EscapeUpDownBarrierMono.h"

#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"

namespace escape {

void EscapeUpDownBarrierMono::OnCreate(const IEscapeTileContentData& data,
                                       EscapeComponentFactory& /*factory*/) {
  const auto& barrier = dynamic_cast<const EscapeTileContent_Barrier&>(data);
  id_ = barrier.Id();
  covers_ = barrier.Covers();
  SetBarrierUp(barrier.IsUp(), false);
}

void EscapeUpDownBarrierMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(covers_));
  ApplyShape();
}

const platform::ShapeRenderer* EscapeUpDownBarrierMono::MainShape() const {
  return _barrierRoot != nullptr ? _barrierRoot->GetComponent<platform::ShapeRenderer>() : nullptr;
}

void EscapeUpDownBarrierMono::SetBarrierUp(bool up, bool /*animated*/) {
  is_up_ = up;
  ApplyShape();
}

void EscapeUpDownBarrierMono::ApplyShape() {
  platform::ShapeRenderer* shape =
      _barrierRoot != nullptr ? _barrierRoot->GetComponent<platform::ShapeRenderer>() : nullptr;
  if (shape == nullptr) {
    return;
  }
  const TileCoord extent = EscapeMapMono::CoversExtent(covers_);
  const double height = is_up_ ? kUpHeight : kDownHeight;
  shape->SetSize({extent.X() - 0.05, height, extent.Y() - 0.05});
  _barrierRoot->GetTransform().SetLocalPosition({0, height / 2, 0});
}

}  // namespace escape
