/*
 * Shows the sound and haptics switches and carries a flip through to the audio manager, the
 * vibration controller and the stored settings. A tap inverts the button's state, applies it to
 * the subsystem, then stores what the subsystem reports, not what the button shows.
 */
#include "startup/settings/MusicAndVibrateRoot.h"

#include "framework/AudioManager.h"
#include "framework/CustomButton.h"
#include "framework/VibrationController.h"
#include "playerdata/DB.h"
#include "playerdata/UserSetting.h"

namespace escape {

// Without a controller the answer is on.
bool MusicAndVibrateRoot::IsShockOn() {
  const VibrationController* haptics = VibrationController::I();
  return haptics == nullptr || haptics->IsShockOn();
}

void MusicAndVibrateRoot::OnStart() {
  if (music_and_sound_btn_ != nullptr) {
    music_and_sound_btn_->SetInteractable(DB::UserSetting().MusicAndSound());
    music_and_sound_btn_->OnClick().AddListener([this](CustomButton&) { OnMusicAndSoundClick(); });
    // Interactable and non-interactable taps arrive as separate events; both lead to the same
    // flip, or a switch turned off could not be turned on again.
    music_and_sound_btn_->OnUnClick().AddListener([this](CustomButton&) { OnMusicAndSoundClick(); });
  }
  if (vibrate_btn_ != nullptr) {
    vibrate_btn_->SetInteractable(IsShockOn());
    vibrate_btn_->OnClick().AddListener([this](CustomButton&) { OnVibrateClick(); });
    vibrate_btn_->OnUnClick().AddListener([this](CustomButton&) { OnVibrateClick(); });
  }
}

void MusicAndVibrateRoot::OnMusicAndSoundClick() {
  if (music_and_sound_btn_ == nullptr) {
    return;
  }
  const bool on = !music_and_sound_btn_->Interactable();
  music_and_sound_btn_->SetInteractable(on);
  AudioManager& audio = AudioManager::Instance();
  audio.SetSound(on);
  audio.SetMusic(on, true);
  StoreSwitchStates();
}

void MusicAndVibrateRoot::OnVibrateClick() {
  if (vibrate_btn_ == nullptr) {
    return;
  }
  const bool on = !vibrate_btn_->Interactable();
  vibrate_btn_->SetInteractable(on);
  if (VibrationController* haptics = VibrationController::I()) {
    haptics->SetShockStage(on);
  }
  // A sample pulse confirms switching on; it comes after the controller's state is set.
  if (on) {
    VibrationController::Shock(platform::HapticKind::Medium);
  }
  StoreSwitchStates();
}

void MusicAndVibrateRoot::OnDestroy() {
  StoreSwitchStates();
}

void MusicAndVibrateRoot::StoreSwitchStates() {
  UserSetting& setting = DB::UserSetting();
  // With no audio manager, as may happen during teardown, the stored sound choice is left
  // untouched.
  if (AudioManager::HasInstance() && AudioManager::Instance().IsSoundOpen() != setting.MusicAndSound()) {
    setting.SetMusicAndSound(AudioManager::Instance().IsSoundOpen());
  }
  if (IsShockOn() != setting.Vibrate()) {
    setting.SetVibrate(IsShockOn());
  }
}

}  // namespace escape
