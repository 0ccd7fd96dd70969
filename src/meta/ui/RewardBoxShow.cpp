/*
 * Plays a chest opening as a short timed sequence and then runs a finishing function. Both public
 * creators differ only in that function, and a shared creator places the preview and the chest
 * inside it. If either is lacking, the function runs at once; otherwise it is stored and the
 * coroutine runs it after closing, so the caller's next step follows on both paths.
 */
#include "meta/ui/RewardBoxShow.h"

#include "framework/ui/LayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/RewardManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

RewardBoxShow* RewardBoxShow::CreateWithEndCall(const Chest& chest, std::function<void()> end_call) {
  return Create(chest, std::move(end_call));
}

RewardBoxShow* RewardBoxShow::CreateWithGet(const std::vector<RewardData>& rewards, RewardSource source,
                                            const Chest& chest) {
  // The rewards are captured by copy because the function runs after this call has returned.
  return Create(chest, [rewards, source] {
    RewardManager::Instance().ShowRewardDialogWithGet(rewards, source, PopupLayer2, nullptr);
  });
}

RewardBoxShow* RewardBoxShow::Create(const Chest& chest, std::function<void()> finish) {
  const std::string chest_path = "Prefabs/" + std::string(BoxAnimTypeName(chest.type));
  auto* box = UIManager::AddNode<RewardBoxShow>(kTemplatePath, TipLayer);
  platform::GameObject* chest_object =
      box != nullptr && box->show_content_ != nullptr
          ? LayerController::Instance().InstantiateTemplate(chest_path, box->show_content_->Owner())
          : nullptr;
  // This covers both a preview that was not placed and a chest template that was not found; finish
  // has not been moved yet and can still be called here.
  if (chest_object == nullptr) {
    platform::Log::Error("No find asset in: ", BoxAnimTypeName(chest.type));
    if (box != nullptr) {
      box->ForceClose();
    }
    if (finish) {
      finish();
    }
    return nullptr;
  }
  // Stored before the task starts, since Play takes it from the member.
  box->finish_ = std::move(finish);
  box->StartTask(box->Play(*chest_object, chest));
  return box;
}

// The chest settings are taken by value because the coroutine reads them after its waits, when the
// caller's object may be gone.
platform::Task RewardBoxShow::Play(platform::GameObject& chest_object, Chest chest) {
  platform::Transform& chest_transform = chest_object.GetTransform();
  chest_transform.SetLocalPosition({0, 0, 0});
  // The content starts at the chest's given position and is tweened back to local zero below,
  // while the chest itself stays at its centre and only grows.
  show_content_->SetPosition(chest.position);
  chest_transform.SetLocalScale({chest.start_scale, chest.start_scale, chest.start_scale});
  auto* skeleton = chest_object.GetComponent<platform::SkeletonAnimation>();
  if (skeleton != nullptr) {
    skeleton->SetSkin(chest.anim_skin);
  }
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, chest_transform).Scale(1.0, kGrowSeconds);
    platform::TransformTweens(*tweens, *show_content_).Move({0, 0, 0}, kGrowSeconds, platform::Space::Self);
  }
  // The wait equals the length of both tweens, so the opening starts when the chest has arrived at
  // full size.
  co_await platform::WaitSeconds(kGrowSeconds);
  if (skeleton != nullptr) {
    skeleton->SetAnimation(0, chest.anim_name, false);
  }
  // The closing is timed by anim_time, not by the end of the animation, so the two have to agree.
  co_await platform::WaitSeconds(chest.anim_time);
  ForceClose();
  // Runs once: the preview is gone, and its destruction happens at the end of the frame.
  if (std::function<void()> finish = std::exchange(finish_, nullptr)) {
    finish();
  }
}

}  // namespace escape
