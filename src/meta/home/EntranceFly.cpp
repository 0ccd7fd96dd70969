/*
 * Wraps the callback-driven fly effect in a task that a caller can await, polling once per frame
 * until the gain lands or the effect object is gone.
 */
#include "meta/home/EntranceFly.h"

#include <memory>
#include <string>

#include "meta/home/AddAnimationItem.h"
#include "meta/home/HomeEntranceRewardAnimation.h"
#include "meta/home/ISceneMainContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Image.h"

namespace escape {

platform::Task FlyGainOnto(ISceneMainContent* content, platform::GameObject& entrance,
                           const platform::Image* icon, int number) {
  constexpr float kScale = 1.5f;
  constexpr double kWithoutEffectSeconds = 1.5;
  HomeEntranceRewardAnimation* effects = content == nullptr ? nullptr : content->RewardAnimation();
  AddAnimationItem* item = effects == nullptr ? nullptr : effects->GetAddAnimation(EntranceDirection::Right);
  if (item == nullptr) {
    co_await platform::WaitSeconds(kWithoutEffectSeconds);
    co_return;
  }
  // The flag is shared because the callback is held by the effect's sequence and may outlive this
  // coroutine's frame, or the reverse.
  auto landed = std::make_shared<bool>(false);
  const platform::WeakHandle<AddAnimationItem> alive(item);
  item->Play(entrance.GetTransform().Position(), icon == nullptr ? std::string() : icon->Sprite(), number,
             kScale, [landed] { *landed = true; });
  // An item destroyed before its gain lands never calls back, so the liveness check is what ends
  // the wait then.
  while (!*landed && alive.IsAlive()) {
    co_await platform::NextFrame();
  }
}

}  // namespace escape
