#pragma once

namespace escape {

// Every event of the bus; the pool calls Release before it keeps an event for a later post.
class IEvent {
 public:
  virtual ~IEvent() = default;
  virtual void Release() = 0;
};

}  // namespace escape
