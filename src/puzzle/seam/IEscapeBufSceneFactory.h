#pragma once

#include <memory>

#include "puzzle/buff/IEscapeBufData.h"
#include "puzzle/seam/IEscapeMapBufMono.h"
#include "puzzle/seam/IManBombProcess.h"

namespace escape {

// Makes what the buffs show in the level scene. Handed to the buff manager when a level loads.
class IEscapeBufSceneFactory {
 public:
  virtual ~IEscapeBufSceneFactory() = default;
  // The view of one buff under the map view; null when the scene has none for it.
  virtual std::shared_ptr<IEscapeMapBufMono> CreateTileBuf(const IEscapeBufData& buf) = 0;
  virtual std::shared_ptr<IManBombProcess> CreateManBombProcess() = 0;
};

}  // namespace escape
