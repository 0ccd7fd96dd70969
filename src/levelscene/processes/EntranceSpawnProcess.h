#pragma once

#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"

namespace escape {

class EscapeManMono;

// An entrance lets its waiting batch out: the men it had prepared join the map and pop onto their cells at
// once, and the entrance shakes and prepares the next batch.
class EntranceSpawnProcess final : public SequenceOneShotProcess {
 public:
  EntranceSpawnProcess(const EscapeCarrierSceneParts& scene, std::vector<int> man_ids, int entrance_id)
      : scene_(scene), man_ids_(std::move(man_ids)), entrance_id_(entrance_id) {}

 protected:
  std::shared_ptr<platform::Sequence> Build() override;

 private:
  // The prepared view when it shows the popped man, else a fresh one (logged): a view of another man
  // would show the wrong colour on the cell.
  EscapeManMono* CreateManMono(int man_id, EscapeManMono* preloaded);

  EscapeCarrierSceneParts scene_;
  std::vector<int> man_ids_;
  int entrance_id_;
};

}  // namespace escape
