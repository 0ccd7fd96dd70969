#pragma once

#include "meta/home/IMainSceneEntrance.h"
#include "platform/core/Component.h"

namespace escape {

// A home entrance with no animation, guide or automatic pop-up of its own: each answers at once, so the
// chain passes straight on. IsActive is what the entrance last set.
class PassiveMainSceneEntrance : public platform::Component, public IMainSceneEntrance {
 public:
  platform::GameObject& Root() override { return GetGameObject(); }
  bool IsActive() const override { return is_active_; }
  platform::Task AddAnimation(std::function<void()> completed) override;
  void Guide(std::function<void()> completed) override;
  void AutoEject(std::function<void(bool is_break)> completed) override;
  float DecorateAnimation() const { return 0; }
  virtual void SetActiveState(bool is_active) { is_active_ = is_active; }

 protected:
  PassiveMainSceneEntrance() = default;

 private:
  bool is_active_ = false;
};

}  // namespace escape
