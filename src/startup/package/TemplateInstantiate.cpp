/*
 * Loads a template in a task begun at start, waits for it frame by frame, then has the shared
 * instantiator build the copy. Each failure ends the task before the finish callback, so that runs
 * only with a built copy.
 */
#include "startup/package/TemplateInstantiate.h"

#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/template/TemplateInstantiator.h"
#include "startup/package/OwnedAssetLoad.h"

namespace escape {

void TemplateInstantiate::OnStart() {
  StartTask(Load());
}

platform::Task TemplateInstantiate::Load() {
  const auto handle = LoadAssetOwnedBy<TemplateAsset>(GetGameObject(), bundle_name_, asset_name_);
  while (!handle->IsCompleted()) {
    co_await platform::NextFrame();
  }
  platform::TemplateInstantiator* templates = UIManager::Templates();
  if (!handle->Asset()) {
    co_return;
  }
  if (templates == nullptr) {
    platform::Log::Warning("template ", bundle_name_, "/", asset_name_,
                           ": no instantiator is set; not built");
    co_return;
  }
  // Chosen after the wait: a root that was destroyed meanwhile counts as unset and the object's
  // own parent is used.
  platform::GameObject* parent = root_.IsAlive() ? root_.Get() : GetGameObject().Parent();
  platform::GameObject* copy =
      templates->Instantiate(handle->Asset()->document, bundle_name_ + "/" + asset_name_, parent);
  if (copy == nullptr) {
    co_return;
  }
  // Stored before the callback runs, so Instance() already gives the copy inside it.
  instance_ = platform::WeakHandle<platform::GameObject>(copy);
  if (on_finish_) {
    on_finish_(*copy);
  }
}

}  // namespace escape
