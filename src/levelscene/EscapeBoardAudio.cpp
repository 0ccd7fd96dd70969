/*
 * Asks HasInstance before Instance, so a sound without a manager is dropped.
 */
#include "levelscene/EscapeBoardAudio.h"

#include "framework/AudioManager.h"

namespace escape {

void EscapeBoardAudio::PlaySound(const std::string& key) {
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound(key);
  }
}

}  // namespace escape
