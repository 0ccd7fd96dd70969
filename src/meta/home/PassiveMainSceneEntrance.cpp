/*
 * Each step only calls its callback, skipping an empty one, which would throw if called; AutoEject
 * passes false, meaning no break.
 */
#include "meta/home/PassiveMainSceneEntrance.h"

namespace escape {

platform::Task PassiveMainSceneEntrance::AddAnimation(std::function<void()> completed) {
  if (completed) {
    completed();
  }
  co_return;
}

void PassiveMainSceneEntrance::Guide(std::function<void()> completed) {
  if (completed) {
    completed();
  }
}

void PassiveMainSceneEntrance::AutoEject(std::function<void(bool is_break)> completed) {
  if (completed) {
    completed(false);
  }
}

}  // namespace escape
