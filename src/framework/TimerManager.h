#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "framework/SafeCallback.h"
#include "framework/SingletonMono.h"

namespace escape {

// One-shot alerts after a delay of real seconds (unaffected by the time scale) or at a UTC second, run by the
// per-frame hook in deadline order. Alerts are not tied to their callers: an owner cancels its alerts when it
// goes, and a callback bound to a scene object (SafeCallback with a handle) is dropped once that object is
// gone. A destruction hook that cancels checks HasInstance() first, so that the engine's shutdown does not
// make a new manager.
class TimerManager final : public SingletonMono<TimerManager> {
 public:
  struct ActionEvent {
    int ID = 0;
    // Deadline on the real-time clock, in seconds since start-up.
    double TimeStamp = 0;
    SafeCallback<> Handler;
  };

  // The new alert's id, never 0; 0 when the alert could not be set up (logged).
  int SetupAlert(double delay_time, SafeCallback<> callback);
  // A moment already past runs the callback at once and gives 0.
  int SetupAlertUTC(std::int64_t utc_in_seconds, SafeCallback<> callback);
  // An id that is unknown, has run, or is 0 changes nothing.
  void CancelAlert(int timer_id);
  // Drops every pending alert without running it.
  void ResetAll();

  std::size_t PendingCount() const { return delay_action_list_.size(); }

  // Ids are never reused within a process, even across managers; tests start the count again here.
  static void ResetIdCounter() { timer_id_counter_ = 0; }

 protected:
  void OnUpdate() override;

 private:
  static int NextId();
  void Insert(ActionEvent entry);

  std::list<ActionEvent> delay_action_list_;
  inline static int timer_id_counter_ = 0;
};

}  // namespace escape
