#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class GameObject;
class Label;
class SimulatedAdMediation;

// The simulated ad service's full-screen ad: while an ad shows it covers the screen above every game layer
// with the format's name, a countdown to the ad's end and a close button that ends it early (a rewarded ad
// closed so grants nothing). Put it on an object under the root canvas; the service must outlive it.
class SimulatedAdOverlay final : public Component {
 public:
  static constexpr int kSortingOrder = 1100;

  explicit SimulatedAdOverlay(SimulatedAdMediation& ads) : ads_(ads) {}

  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  SimulatedAdMediation& ads_;
  GameObject* overlay_ = nullptr;
  Label* format_ = nullptr;
  Label* countdown_ = nullptr;
};

}  // namespace platform
