#pragma once

#include <cstdint>

#include "framework/IEvent.h"

namespace escape {

// Base of every event: the engine's millisecond tick (0 without an engine), stamped whenever the event is
// initialised for a post.
class Event : public IEvent {
 public:
  // A recycled event keeps its payload until the next initialisation overwrites it.
  void Release() override {}
  std::int32_t Timestamp() const { return timestamp_; }

 protected:
  void Stamp();

 private:
  std::int32_t timestamp_ = 0;
};

}  // namespace escape
