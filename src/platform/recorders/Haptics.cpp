/*
 * Records impacts in the order played, but only while initialised; Release keeps those already
 * recorded.
 */
#include "platform/recorders/Haptics.h"

namespace platform {

void Haptics::Play(HapticKind kind) {
  if (initialised_) {
    played_.push_back(kind);
  }
}

}  // namespace platform
