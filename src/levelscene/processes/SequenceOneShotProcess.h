#pragma once

#include <functional>
#include <memory>

#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace platform {
class Sequence;
}

namespace escape {

// A board animation played as one tween sequence: it ends once when the sequence completes, at once when
// there is nothing to play, and never after Kill. Made with std::make_shared (it hands out weak references).
class SequenceOneShotProcess : public IEscapeOneShotProcess,
                               public std::enable_shared_from_this<SequenceOneShotProcess> {
 public:
  void Start(std::function<void()> on_end) final;
  void Kill() final;

 protected:
  // The sequence to play; null ends the process inside Start.
  virtual std::shared_ptr<platform::Sequence> Build() = 0;
  // Before the end callback, once the sequence has completed.
  virtual void OnCompleted() {}

 private:
  void Finish();

  std::function<void()> on_end_;
  std::shared_ptr<platform::Sequence> sequence_;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace escape
