#pragma once

#include <map>
#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IMultiManLightProcess.h"

namespace platform {
class GameObject;
}

namespace escape {

// The marker lights of the multi-man groups, one per man slot, under the world zone's effect root; a group's
// lights flare and go when the group comes back.
class MultiManLightProcess final : public IMultiManLightProcess {
 public:
  static constexpr const char* kTemplate = "MultiLight";

  explicit MultiManLightProcess(const EscapeCarrierSceneParts& scene) : scene_(scene) {}
  ~MultiManLightProcess() override { ClearAll(); }
  MultiManLightProcess(const MultiManLightProcess&) = delete;
  MultiManLightProcess& operator=(const MultiManLightProcess&) = delete;

  void CreateMultiLight(const TileCoord& coord, int man_id, int group_id) override;
  void RemoveMultiLightsByGroup(int group_id) override;
  void ClearAll() override;

  std::size_t LightCount() const { return lights_by_man_.size(); }

 private:
  using Light = platform::WeakHandle<platform::GameObject>;

  EscapeCarrierSceneParts scene_;
  std::map<int, Light> lights_by_man_;
  std::map<int, std::vector<std::pair<int, Light>>> lights_by_group_;
};

}  // namespace escape
