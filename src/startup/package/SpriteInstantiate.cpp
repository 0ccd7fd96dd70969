/*
 * Loads a picture in a task begun at start and hands it to the object's image once the load has
 * completed. The task checks the handle once per frame, so the frame loop is never blocked.
 */
#include "startup/package/SpriteInstantiate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Image.h"
#include "startup/package/OwnedAssetLoad.h"

namespace escape {

void SpriteInstantiate::OnStart() {
  StartTask(Load());
}

platform::Task SpriteInstantiate::Load() {
  const auto handle = LoadAssetOwnedBy<SpriteAsset>(GetGameObject(), bundle_name_, asset_name_);
  while (!handle->IsCompleted()) {
    co_await platform::NextFrame();
  }
  // Looked up after the wait, so no image pointer is held across frames.
  platform::Image* image = GetGameObject().GetComponent<platform::Image>();
  if (image == nullptr) {
    platform::Log::Warning("sprite ", bundle_name_, "/", asset_name_, ": object '", GetGameObject().Name(),
                           "' has no image to show it");
    co_return;
  }
  if (const std::optional<SpriteAsset>& sprite = handle->Asset()) {
    image->SetSprite(sprite->name, sprite->picture);
    image->SetEnabled(true);
  }
}

}  // namespace escape
