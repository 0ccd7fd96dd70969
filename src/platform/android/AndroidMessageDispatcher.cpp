/*
 * Queues incoming messages and hands each one to a registered handler through a chain of checks.
 * Post only appends to pending_; FrameUpdate calls DeliverPending, which takes the queue and
 * passes its messages one by one to Deliver. Deliver checks the object in targets_, its liveness,
 * the operation, the text and the payload kind in that order, and returns at the first check that
 * fails.
 */
#include "platform/android/AndroidMessageDispatcher.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Names come from outside: cut before they reach a log line.
std::string NameForLog(const std::string& name) {
  // A control character such as a line break turns into '?', so a name cannot split the log line.
  // A 70-character name shows its first 64 characters and three dots.
  constexpr std::size_t kMaxShown = 64;
  std::string shown = name.substr(0, kMaxShown);
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return c < 0x20 || c == 0x7f; }, '?');
  return name.size() > kMaxShown ? shown + "..." : shown;
}

bool IsJsonObject(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return !parsed.is_discarded() && parsed.is_object();
}

}  // namespace

void AndroidMessageDispatcher::Register(std::string object_name, WeakHandle<Component> target,
                                        std::vector<AndroidMessageHandler> table) {
  targets_[std::move(object_name)] = Target{std::move(target), std::move(table)};
}

bool AndroidMessageDispatcher::IsRegistered(const std::string& object_name) const {
  // The entry of a destroyed target stays in the map until Unregister or a new Register, so
  // finding the name is not enough.
  const auto found = targets_.find(object_name);
  return found != targets_.end() && found->second.component.IsAlive();
}

void AndroidMessageDispatcher::Unregister(const std::string& object_name) {
  targets_.erase(object_name);
}

void AndroidMessageDispatcher::Post(AndroidMessage message) {
  pending_.push_back(std::move(message));
}

void AndroidMessageDispatcher::DeliverPending() {
  std::vector<AndroidMessage> batch;
  // Handlers may Post while the batch runs; the swap lets them append to pending_ without
  // disturbing the vector being iterated.
  batch.swap(pending_);
  for (const AndroidMessage& message : batch) {
    Deliver(message);
  }
}

void AndroidMessageDispatcher::FrameUpdate(const Clock&) {
  DeliverPending();
}

void AndroidMessageDispatcher::Deliver(const AndroidMessage& message) {
  const auto found = targets_.find(message.object_name);
  if (found == targets_.end()) {
    Log::Warning("Android message for unknown object '", NameForLog(message.object_name), "' dropped");
    return;
  }
  if (!found->second.component.IsAlive()) {
    Log::Warning("Android message for destroyed object '", NameForLog(message.object_name), "' dropped");
    return;
  }
  const std::vector<AndroidMessageHandler>& table = found->second.table;
  const auto handler = std::find_if(table.begin(), table.end(), [&](const AndroidMessageHandler& row) {
    return row.method == message.method;
  });
  // A row with an empty function counts as unknown, since calling it would throw
  // std::bad_function_call.
  if (handler == table.end() || !handler->handle) {
    Log::Warning("Android message ", NameForLog(message.object_name), ".", NameForLog(message.method),
                 ": unknown operation, dropped");
    return;
  }
  if (!message.text) {
    // From here on the name equals a registered one, so the log takes it uncut.
    Log::Warning("Android message ", message.object_name, ".", handler->method, " without text dropped");
    return;
  }
  if (message.text->size() > kMaxTextBytes) {
    Log::Warning("Android message ", message.object_name, ".", handler->method, " of ", message.text->size(),
                 " bytes dropped");
    return;
  }
  if (handler->payload == AndroidPayload::JsonObject && !IsJsonObject(*message.text)) {
    Log::Warning("Android message ", message.object_name, ".", handler->method,
                 ": text is not a JSON object, dropped");
    return;
  }
  // The table may change inside the handler (a handler that unregisters its object): call a copy.
  const std::function<void(const std::string&)> handle = handler->handle;
  GuardedCall([&] { handle(*message.text); },
              [&] { return "Android message " + message.object_name + "." + message.method; });
}

}  // namespace platform
