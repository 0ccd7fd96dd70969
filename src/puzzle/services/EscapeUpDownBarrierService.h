#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/seam/IEscapeBarrierView.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

struct EscapeBarrierGroupData;

// The up-down barrier groups: each guards the men standing on its lock tiles when the level starts, flips
// after every productive plain tap and Rainbow use while it still guards one, and lowers for good once the
// last one has been taken. The barrier views animate by themselves.
class EscapeUpDownBarrierService final : public EscapeSubServiceBase,
                                         public EscapeDataListener_MapTileContentChange {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;

  // Flips every group that still guards a man.
  void ToggleUpDown();
  // False for a group the map does not hold or one that guards nobody.
  bool ToggleUpDown_TargetBarrierOnly(int group_id);
  // False for a group the map does not hold or one already down.
  bool ForceToggleDown_TargetBarrierOnly(int group_id);
  std::optional<int> GetBarrierGroupIdByContentId(int content_id) const;
  bool IsGroupContentEmpty(int group_id) const;
  void TryRemoveContentId(int content_id);
  // A man lifted off the board by a prop.
  void OnManRemoved(int man_id) { TryRemoveContentId(man_id); }
  void OnBarrierGroupAllRemoved(int group_id) { ForceToggleDown_TargetBarrierOnly(group_id); }

  void OnTileContentsWillRemoved(const std::vector<std::vector<int>>& content_ids) override;

 private:
  void SetGroupUp(EscapeBarrierGroupData& group, bool up);

  std::map<int, std::set<int>> group_id_locked_content_id_set_dict_;
  std::map<int, int> content_id_lock_group_id_dict_;
  std::map<int, std::vector<IEscapeBarrierView*>> mono_group_dict_;
};

}  // namespace escape
