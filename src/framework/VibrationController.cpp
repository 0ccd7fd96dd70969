/*
 * Routes haptic requests through one registered instance, held in a weak handle shared by the
 * static and member functions. Creation claims the handle if it is free, and destruction gives it
 * back, so a later instance can register.
 */
#include "framework/VibrationController.h"

#include "framework/PrefsStorageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"

namespace escape {
namespace {

// Built on first use, so it does not depend on static initialization order.
platform::WeakHandle<VibrationController>& Registered() {
  static platform::WeakHandle<VibrationController> registered;
  return registered;
}

}  // namespace

VibrationController* VibrationController::I() {
  return Registered().Get();
}

void VibrationController::Shock(platform::HapticKind kind) {
  if (const VibrationController* controller = I(); controller != nullptr && controller->is_shock_on_) {
    controller->Play(kind);
  }
}

void VibrationController::Play(platform::HapticKind kind) const {
  GetEngine().GetDevice().GetHaptics().Play(kind);
}

void VibrationController::OnCreate() {
  // Read before the early return, so a copy that stays unregistered still answers IsShockOn from
  // the stored setting.
  is_shock_on_ = PrefsStorageManager::GetInt(kVibrateKey, 1) == 1;
  if (I() != nullptr) {
    return;
  }
  Registered() = platform::WeakHandle<VibrationController>(this);
  GetGameObject().SetSurvivesSceneChange(true);
  GetEngine().GetDevice().GetHaptics().Init();
}

void VibrationController::OnDestroy() {
  // A later copy never registered, so it must not switch the haptics off under the registered one.
  if (Registered().Key() == static_cast<const void*>(this)) {
    GetEngine().GetDevice().GetHaptics().Release();
    Registered() = platform::WeakHandle<VibrationController>();
  }
}

}  // namespace escape
