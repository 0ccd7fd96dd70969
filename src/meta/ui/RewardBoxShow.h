#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/RewardData.h"
#include "framework/RewardSource.h"
#include "framework/ui/DialogBase.h"
#include "meta/ui/BoxAnimType.h"
#include "platform/math/Vector3.h"
#include "platform/task/Task.h"

namespace escape {

// The chest preview on the tip layer: the chest grows from its start scale at a world position to the centre
// in 0.35 s, plays its opening for the given seconds, and the preview closes; then the end call runs, or the
// rewards are granted (exactly once) and shown on layer 145. A missing chest template skips the chest.
class RewardBoxShow final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/RewardBoxShow";
  static constexpr double kGrowSeconds = 0.35;

  struct Chest {
    BoxAnimType type = BoxAnimType::BoxAnim_BattlePasss;
    float anim_time = 0;
    std::string anim_name;
    std::string anim_skin;
    float start_scale = 1;
    platform::Vector3 position;
  };

  // Null when the preview could not be shown (the end call has then run at once).
  static RewardBoxShow* CreateWithEndCall(const Chest& chest, std::function<void()> end_call);
  // Null when the preview could not be shown (the rewards are then granted and shown at once).
  static RewardBoxShow* CreateWithGet(const std::vector<RewardData>& rewards, RewardSource source,
                                      const Chest& chest);

 private:
  friend class MetaComponentTypes;

  static RewardBoxShow* Create(const Chest& chest, std::function<void()> finish);
  platform::Task Play(platform::GameObject& chest_object, Chest chest);

  platform::Transform* show_content_ = nullptr;
  std::function<void()> finish_;
};

}  // namespace escape
