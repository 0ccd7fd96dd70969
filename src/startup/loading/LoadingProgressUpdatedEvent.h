#pragma once

#include "framework/EventBase.h"

namespace escape {

// The overall progress of the loading process being advanced, from 0 to 1.
class LoadingProgressUpdatedEvent : public EventBase<float> {
 public:
  float Progress() const { return Field1(); }
};

}  // namespace escape
