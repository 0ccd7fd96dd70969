#pragma once

#include <functional>

#include "platform/task/Task.h"

namespace escape {

// The gift entrances have no arrival animation: the task reports done at its first step and ends.
inline platform::Task CompleteAtFirstStep(std::function<void()> completed) {
  if (completed) {
    completed();
  }
  co_return;
}

}  // namespace escape
