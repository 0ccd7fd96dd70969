#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// Appends "<label>:<hook>" to a shared journal for every hook it receives; an optional action runs in its
// per-frame hook on a chosen frame.
class HookRecorder : public Component {
 public:
  HookRecorder(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  void OnFrame(std::int64_t frame, std::function<void()> action) {
    action_frame_ = frame;
    action_ = std::move(action);
  }

 protected:
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnUpdate() override;
  void OnLateUpdate() override { Record("late"); }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }
  void OnApplicationFocus(bool has_focus) override { Record(has_focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "pause" : "resume"); }

 private:
  void Record(const char* hook) { journal_.push_back(label_ + ":" + hook); }

  std::vector<std::string>& journal_;
  std::string label_;
  std::int64_t action_frame_ = -1;
  std::function<void()> action_;
};

}  // namespace platform::testing
