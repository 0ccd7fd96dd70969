#pragma once

#include <functional>
#include <string>

namespace platform {

// What a handler accepts as its text: any text, or only a JSON object (checked before the handler runs).
enum class AndroidPayload { Text, JsonObject };

// One row of a message object's fixed table: the operation it answers and the code that runs.
struct AndroidMessageHandler {
  std::string method;
  AndroidPayload payload = AndroidPayload::Text;
  std::function<void(const std::string& text)> handle;
};

}  // namespace platform
