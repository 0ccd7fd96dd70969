#pragma once

namespace escape {

class EscapeDataListener_ManEscapeProcess {
 public:
  virtual ~EscapeDataListener_ManEscapeProcess() = default;
  virtual void OnManEscapeEnterIntoHole(int /*action_id*/, int /*hole_id*/, int /*man_id*/) {}
  virtual void OnManEscapeStartJump(int /*action_id*/, int /*hole_id*/, int /*man_id*/) {}
};

}  // namespace escape
