/*
 * Runs a derived class's sequence once: Start gets it from Build and hooks its completion, and
 * Finish calls OnCompleted and then the end callback. Finish and Kill both set done_, after which
 * no callback is made.
 */
#include "levelscene/processes/SequenceOneShotProcess.h"

#include "platform/tween/Sequence.h"

namespace escape {

void SequenceOneShotProcess::Start(std::function<void()> on_end) {
  if (started_ || done_) {
    return;
  }
  started_ = true;
  on_end_ = std::move(on_end);
  sequence_ = Build();
  if (done_) {
    return;
  }
  if (sequence_ == nullptr) {
    Finish();
    return;
  }
  // The process owns the sequence, so a strong reference in its callback would form a cycle.
  std::weak_ptr<SequenceOneShotProcess> self = weak_from_this();
  sequence_->OnComplete([self] {
    if (auto process = self.lock()) {
      process->Finish();
    }
  });
}

void SequenceOneShotProcess::Kill() {
  done_ = true;
  on_end_ = nullptr;
  if (std::shared_ptr<platform::Sequence> sequence = std::move(sequence_)) {
    sequence->Kill();
  }
}

void SequenceOneShotProcess::Finish() {
  sequence_.reset();
  if (done_) {
    return;
  }
  // Set before the callbacks, so a nested Finish cannot report twice.
  done_ = true;
  OnCompleted();
  // Kept alive through the callback, in which the rules may let go of it.
  const auto keep_alive = weak_from_this().lock();
  if (std::function<void()> on_end = std::move(on_end_)) {
    on_end_ = nullptr;
    on_end();
  }
}

}  // namespace escape
