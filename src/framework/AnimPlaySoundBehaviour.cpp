/*
 * Passes the component's stored sound key to the shared audio manager.
 */
#include "framework/AnimPlaySoundBehaviour.h"

#include "framework/AudioManager.h"

namespace escape {

void AnimPlaySoundBehaviour::PlaySound1() const {
  AudioManager::Instance().PlaySound(soundName_, 0);
}

}  // namespace escape
