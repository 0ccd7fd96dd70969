#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/views/EscapeUFOMono.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IEscapeCarrierProcess.h"

namespace platform {
class GameObject;
class Sequence;
}  // namespace platform

namespace escape {

class EscapeManMono;

// A carrier that takes the men of one action for one place, one step per man, and sends itself off once the
// end is submitted and every step has run out. The end callback runs once, never after Kill.
class TaskQueueCarrierProcess : public IEscapeCarrierProcess,
                                public std::enable_shared_from_this<TaskQueueCarrierProcess> {
 public:
  void AddTask(const CarrierTask& task, std::function<void()> on_task_end) override;
  void SubmitEnd(std::function<void()> on_end) override;
  void Kill() override;

  // Null once destroyed.
  EscapeUFOMono* Carrier() const;
  const std::set<int>& ManIds() const { return man_ids_; }

 protected:
  // The carrier is built under the effect root at position, hidden.
  TaskQueueCarrierProcess(const EscapeCarrierSceneParts& scene, UfoType type, platform::Vector3 position,
                          int first_man_id, float step_seconds, bool hide_man_after_step);

  // Takes a man with a view aboard.
  virtual void Board(const CarrierTask& task, EscapeManMono& man) = 0;
  // A man without a view is skipped (no step) unless the carrier requires one.
  virtual bool RequiresManView() const { return false; }
  virtual void OnSubmitted() = 0;
  virtual void SendOff() = 0;

  // The end callback, once.
  void FireEnd();
  // Drops the callback and every step; the carrier object is destroyed after real_seconds.
  void WillKillAndDestroyAfter(float real_seconds);
  EscapeManMono* ManView(int man_id) const;

  EscapeCarrierSceneParts scene_;

 private:
  void OnSingleTaskEnd(const std::shared_ptr<platform::Sequence>& step,
                       const std::function<void()>& on_task_end);
  void TryFireEnd();
  void KillSteps();

  platform::WeakHandle<platform::GameObject> carrier_object_;
  EscapeUFOMono* carrier_ = nullptr;
  float step_seconds_;
  bool hide_man_after_step_;
  std::set<int> man_ids_;
  std::vector<std::shared_ptr<platform::Sequence>> steps_;
  std::function<void()> on_end_;
  bool submitted_ = false;
  bool sent_off_ = false;
  bool killed_ = false;
};

}  // namespace escape
