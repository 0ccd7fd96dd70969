#pragma once

#include <memory>
#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IManBombProcess.h"

namespace platform {
class GameObject;
class Sequence;
}  // namespace platform

namespace escape {

class EscapeManMono;

// The men standing on a man bomb's cells are thrown off when it goes off; the end comes once all have
// landed, at once when nobody stands there.
class ManBombProcess final : public IManBombProcess, public std::enable_shared_from_this<ManBombProcess> {
 public:
  explicit ManBombProcess(const EscapeCarrierSceneParts& scene) : scene_(scene) {}

  void Init(const std::vector<TileCoord>& coords_to_check) override;
  std::vector<TileCoord> Start(std::function<void()> on_end) override;
  void Kill() override;

 private:
  void PlayManBombFailEffects();
  void Complete();

  EscapeCarrierSceneParts scene_;
  std::vector<TileCoord> coords_;
  std::vector<platform::WeakHandle<platform::GameObject>> men_;
  std::vector<std::shared_ptr<platform::Sequence>> effects_;
  std::function<void()> on_end_;
  std::size_t finished_ = 0;
  bool completed_ = false;
};

}  // namespace escape
