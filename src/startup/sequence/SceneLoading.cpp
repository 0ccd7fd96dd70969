/*
 * Starts the loading sequence on creation, draws its progress events and decides at its end where
 * the player goes. Damaged content keeps the screen up with a message; otherwise either the first
 * level is launched or home opens. A launched level has three possible outcomes, started, failed
 * or silent for too long, and each ends in CloseLoading. is_closing_ lets the first of them win
 * and turns the later ones into no-ops.
 */
#include "startup/sequence/SceneLoading.h"

#include "framework/ui/LayerController.h"
#include "framework/ui/MessageBox.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/loading/LoadingProgressUpdatedEvent.h"
#include "startup/sequence/GameLoader.h"
#include "startup/sequence/IStartUpServices.h"
#include "startup/sequence/LoadingProgressText.h"

namespace escape {

void SceneLoading::OnCreate() {
  platform::WeakHandle<SceneLoading> self(this);
  // The sequence runs over many frames, so its callback holds a weak handle and does nothing once
  // the screen is gone.
  GameLoader::Instance().BeginLoading([self] {
    if (SceneLoading* screen = self.Get()) {
      screen->GoMainSceneOrLevel();
    }
  });
}

void SceneLoading::OnStart() {
  event_listener_.AddListen(this, &SceneLoading::OnProgress);
  if (IStartUpServices* services = GameLoader::Instance().Services()) {
    services->RequestCountry();
  }
}

void SceneLoading::OnDestroy() {
  event_listener_.Dispose();
  LayerContainer::OnDestroy();
}

void SceneLoading::OnProgress(const LoadingProgressUpdatedEvent& event) {
  if (loading_slider_ != nullptr) {
    loading_slider_->SetFillAmount(event.Progress());
  }
  if (loading_text_ != nullptr) {
    loading_text_->SetText(LoadingProgressText::Format(event.Progress()));
  }
}

void SceneLoading::GoMainSceneOrLevel() {
  IStartUpServices* services = GameLoader::Instance().Services();
  if (services == nullptr) {
    return;
  }
  // Neither a level nor home works without the content: the player is told and can only close the game.
  if (const std::string fault = services->ContentFault(); !fault.empty()) {
    platform::Log::Error("SceneLoading: the game's content cannot be used (", fault, "); staying here");
    // Returning without CloseLoading leaves is_closing_ false and the screen in place; neither the
    // start event nor a level or home follows.
    MessageBox::Create(kDamagedContentMessage, false);
    return;
  }
  services->SendStartBeginGame();
  if (services->ShouldStartLevelFromLaunch()) {
    platform::WeakHandle<SceneLoading> self(this);
    // A level that fails to start, or never says so, must not leave the player behind the loading screen.
    services->StartLevelFromLaunch(
        [self] {
          if (SceneLoading* screen = self.Get()) {
            screen->CloseLoading();
          }
        },
        [self] {
          if (SceneLoading* screen = self.Get()) {
            screen->FallBackHome();
          }
        });
    // The watchdog is not cancelled when the level reports in time; its later call to FallBackHome
    // ends at the is_closing_ test.
    StartTask(WatchLevelStart());
    return;
  }
  services->OpenHomeShell();
  CloseLoading();
}

void SceneLoading::FallBackHome() {
  // Without this test a level that started after 2 s would have home opened over it when the 10 s
  // ran out.
  if (is_closing_) {
    return;
  }
  platform::Log::Error("SceneLoading: the first level did not start; opening home");
  if (IStartUpServices* services = GameLoader::Instance().Services()) {
    // Home is opened before the fade begins, so that it is already there when the loading screen
    // goes.
    services->OpenHomeShell();
  }
  CloseLoading();
}

platform::Task SceneLoading::WatchLevelStart() {
  // Real seconds, so a paused or slowed game clock cannot stretch the limit.
  co_await platform::WaitRealSeconds(kLevelStartWatchdogSeconds);
  FallBackHome();
}

void SceneLoading::CloseLoading() {
  if (is_closing_) {
    return;
  }
  // Set before the fade rather than at its end, since a second call during those 0.3 s would start
  // another fade and close the layer's current container twice.
  is_closing_ = true;
  platform::WeakHandle<SceneLoading> self(this);
  const auto close = [self] {
    SceneLoading* screen = self.Get();
    if (screen == nullptr) {
      return;
    }
    // Closing goes through the layer's controller when there is one; the screen closes itself only
    // without it.
    if (LayerControllerBase* layer = LayerController::Instance().GetLayerController(kLayer)) {
      layer->CloseCurrent();
    } else {
      screen->Close();
    }
  };
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // With nothing to fade or no tween manager the completion callback would never come, so the
  // screen closes at once.
  if (progress_root_ == nullptr || tweens == nullptr) {
    close();
    return;
  }
  platform::FadeTweens(*tweens).Fade(*progress_root_, 0.0, kFadeSeconds)->OnComplete(close);
}

}  // namespace escape
