#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace escape {

class ActivityShareContent;

// A tip over the level that slides a tile group in, keeps it for a few seconds and slides it out.
class ActivityShareLevelTopTip final : public platform::Component {
 public:
  static constexpr const char* kOpenId = "ActivityShareLevelTopTip_Open";
  static constexpr const char* kCloseId = "ActivityShareLevelTopTip_Close";

  // Now when delay_show is negative, else after that many seconds; nothing when no tile applies.
  void Show(float delay_show);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class CarouselComponentTypes;

  void ClearAnimation();
  void Play();

  platform::GameObject* root_ = nullptr;
  float stop_time_ = 3;
  ActivityShareContent* share_content_ = nullptr;
  platform::Vector3 original_position_;
};

}  // namespace escape
