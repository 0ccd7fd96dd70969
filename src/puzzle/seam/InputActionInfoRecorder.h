#pragma once

#include <unordered_map>

namespace escape {

enum class InputActionType { Prop_Rainbow = 0, Prop_Ufo = 1, NormalClickHole = 2, Revive_AutoUfo = 3 };

// Per level: what each click action id was used for. A later record of the same id overwrites the earlier
// one.
class InputActionInfoRecorder {
 public:
  // The content ids are not kept.
  void RecordHole_NormalClick(int action_id, int content_id);
  void Record_PropUfo(int action_id, int content_id);
  void Record_PropRainbow(int action_id, int content_id);
  void Record_ReviveUfo(int action_id);

  // True for a Rainbow, UFO or revive UFO action; false for a plain tap and an id never recorded.
  bool IsActionConsiderPropUse(int action_id) const;

 private:
  std::unordered_map<int, InputActionType> action_types_;
};

}  // namespace escape
