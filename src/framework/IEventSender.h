#pragma once

namespace escape {

// Marks the classes that post events; they pass themselves as the sender, which the bus does not use.
class IEventSender {
 protected:
  IEventSender() = default;
  ~IEventSender() = default;
  IEventSender(const IEventSender&) = default;
  IEventSender& operator=(const IEventSender&) = default;
};

}  // namespace escape
