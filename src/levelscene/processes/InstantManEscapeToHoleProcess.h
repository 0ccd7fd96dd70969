#pragma once

#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IManEscapeToHoleProcess.h"

namespace platform {
class GameObject;
}

namespace escape {

// A man's run into a hole, not drawn yet: he jumps and is inside within Start, and his view leaves the
// board.
class InstantManEscapeToHoleProcess final : public IManEscapeToHoleProcess {
 public:
  // man_view may be null (a man without a view).
  explicit InstantManEscapeToHoleProcess(platform::GameObject* man_view);
  void Start(std::function<void()> on_jump, std::function<void()> on_end) override;
  void Kill() override { killed_ = true; }

 private:
  platform::WeakHandle<platform::GameObject> man_view_;
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace escape
