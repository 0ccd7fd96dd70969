#include "levelscene/views/EscapeWoodMono.h"

#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/Transform.h"

namespace escape {

void EscapeWoodMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& /*factory*/) {
  id_ = data.GetContentId();
  covers_ = data.Covers();
}

void EscapeWoodMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(covers_));
}

}  // namespace escape
