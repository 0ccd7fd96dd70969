/*
 * Keeps one dialog at a time through a weak static handle and measures how long it has been up by
 * the engine's game clock. Creating it may start a reload, whose finish callback lowers
 * is_reloading_config_. OpenTheDoor polls that flag once a frame, makes up the minimum time and
 * closes.
 */
#include "startup/sequence/LoadingGame.h"

#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/task/TaskAwaitables.h"
#include "startup/sequence/GameLoader.h"

namespace escape {

LoadingGame* LoadingGame::Create(bool can_trigger_config_reload) {
  if (LoadingGame* open = inst_.Get()) {
    return open;
  }
  LoadingGame* dialog = UIManager::AddNode<LoadingGame>(kTemplatePath, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  inst_ = platform::WeakHandle<LoadingGame>(dialog);
  dialog->start_time_ = dialog->GameTime();
  if (can_trigger_config_reload) {
    dialog->TryReloadConfig();
  }
  return dialog;
}

float LoadingGame::GameTime() const {
  return static_cast<float>(GetEngine().GetClock().Time());
}

void LoadingGame::TryReloadConfig() {
  GameLoader& loader = GameLoader::Instance();
  if (is_reloading_config_ || !loader.ReloadConfig().IsSet()) {
    return;
  }
  // Raised before BeginReloading: if the callback ran inside that call, raising it afterwards
  // would leave the waiting loops without an end. The callback holds a weak handle, as the dialog
  // may be gone by then.
  is_reloading_config_ = true;
  platform::WeakHandle<LoadingGame> self(this);
  // The reload flag itself is taken by the label step: a request made during the reload stays set.
  loader.BeginReloading([self] {
    if (LoadingGame* dialog = self.Get()) {
      dialog->is_reloading_config_ = false;
    }
  });
}

platform::Task LoadingGame::WaitReloadConfig() {
  while (is_reloading_config_) {
    co_await platform::NextFrame();
  }
}

platform::Task LoadingGame::OpenTheDoor() {
  co_await platform::NextFrame();
  while (is_reloading_config_) {
    co_await platform::NextFrame();
  }
  // Time spent on the reload counts towards the minimum. Started at 10.0 and now 10.2, the dialog
  // waits another 0.3 s; after a reload of 2 s it does not wait.
  const float waited = GameTime() - start_time_;
  if (waited < min_wait_time_) {
    co_await platform::WaitSeconds(min_wait_time_ - waited);
  }
  // Let go before Close, so that Create no longer returns this closing dialog. The comparison
  // leaves a newer dialog's handle alone.
  if (inst_.Get() == this) {
    inst_ = platform::WeakHandle<LoadingGame>();
  }
  Close();
  start_time_ = 0.0f;
  co_await platform::NextFrame();
}

void LoadingGame::StartLoading() {
  start_time_ = GameTime();
}

void LoadingGame::OnStart() {
  if (skeleton_ != nullptr) {
    skeleton_->SetAnimation(0, "show", false);
    skeleton_->AddAnimation(0, "idle", true, 0.0);
  }
}

void LoadingGame::OnDestroy() {
  if (inst_.Get() == this) {
    inst_ = platform::WeakHandle<LoadingGame>();
  }
  DialogBase::OnDestroy();
}

}  // namespace escape
