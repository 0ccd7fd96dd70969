/*
 * Forwards the component's start to the stored callback, if any.
 */
#include "startup/boot/AppInitManager.h"

namespace escape {

void AppInitManager::OnStart() {
  if (on_start_) {
    on_start_();
  }
}

}  // namespace escape
