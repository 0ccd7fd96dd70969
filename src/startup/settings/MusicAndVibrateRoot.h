#pragma once

#include "platform/core/Component.h"

namespace escape {

class CustomButton;

// The sound and haptics switches of the settings page: a button's interactable state is its switch (on =
// interactable), both taps of a button flip it, the change applies at once and is stored at once, so a killed
// process keeps it.
class MusicAndVibrateRoot final : public platform::Component {
 public:
  void OnMusicAndSoundClick();
  void OnVibrateClick();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class HomeShellComponentTypes;

  static bool IsShockOn();
  // Stores each switch whose stored state differs from the one in force.
  static void StoreSwitchStates();

  CustomButton* music_and_sound_btn_ = nullptr;
  CustomButton* vibrate_btn_ = nullptr;
};

}  // namespace escape
