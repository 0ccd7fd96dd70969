#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "puzzle/seam/IEscapeBufSceneFactory.h"

namespace escape {

// The buff views under the map view and the man-bomb blasts of the level scene.
class EscapeBufSceneFactory final : public IEscapeBufSceneFactory {
 public:
  // The scene parts must outlive the factory and what it makes.
  explicit EscapeBufSceneFactory(const EscapeCarrierSceneParts& scene) : scene_(scene) {}

  std::shared_ptr<IEscapeMapBufMono> CreateTileBuf(const IEscapeBufData& buf) override;
  std::shared_ptr<IManBombProcess> CreateManBombProcess() override;

 private:
  EscapeCarrierSceneParts scene_;
};

}  // namespace escape
