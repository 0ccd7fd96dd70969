/*
 * Interface for listeners told when a man starts to jump and when he enters a hole.
 */
#pragma once

namespace escape {

class EscapeDataListener_ManEscapeProcess {
public:
  virtual ~EscapeDataListener_ManEscapeProcess() = default;
  virtual void OnManEscapeEnterIntoHole(int action_id, int hole_id, int man_id) = 0;
  virtual void OnManEscapeStartJump(int action_id, int hole_id, int man_id) = 0;
};

}  // namespace escape
