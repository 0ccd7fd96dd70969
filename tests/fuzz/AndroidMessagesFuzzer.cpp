#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "adsanalytics/bridge/SDKUtils.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/android/SimulatedAndroidSide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// One message a line: object, tab, method, tab, text. A line with one tab has no text (Java null); a line
// "!" destroys the JSON receiver, "~" ends the frame.
std::optional<platform::AndroidMessage> ParseLine(std::string_view line) {
  const std::size_t first = line.find('\t');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  platform::AndroidMessage message{std::string(line.substr(0, first)), {}, std::nullopt};
  const std::string_view rest = line.substr(first + 1);
  const std::size_t second = rest.find('\t');
  message.method = std::string(rest.substr(0, second));
  if (second != std::string_view::npos) {
    message.text = std::string(rest.substr(second + 1));
  }
  return message;
}

}  // namespace

// Messages of the Android side are outside input: whatever arrives, in whatever order, for live or destroyed
// objects, the dispatcher and the game's handlers must neither crash nor call a handler with a refused text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = [] {
    platform::Log::SetEnabled(false);
    return true;
  }();
  (void)silenced;
  platform::Engine engine;
  platform::AndroidMessageDispatcher dispatcher;
  engine.AddUpdater(platform::FramePhase::Input, dispatcher);
  platform::SimulatedAndroidSide side(dispatcher);
  escape::SDKUtils utils(side, dispatcher, engine);
  int consent_answers = 0;
  utils.CheckUmp([&](bool) { ++consent_answers; });
  auto receiver = platform::AndroidMessageObject::Create(
      engine, dispatcher, "Receiver",
      {{"OnRecord", platform::AndroidPayload::JsonObject, [](const std::string& text) {
          const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
          if (parsed.is_discarded() || !parsed.is_object()) {
            std::fprintf(stderr, "a JSON handler got a refused text\n");
            std::abort();
          }
        }}});

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    if (line == "!") {
      if (receiver.IsAlive()) {
        receiver->GetGameObject().Destroy();
      }
    } else if (line == "~") {
      engine.Step(0.016);
    } else if (auto message = ParseLine(line)) {
      dispatcher.Post(std::move(*message));
    }
    start = end + 1;
  }
  engine.Step(0.016);
  engine.Step(0.016);
  engine.RemoveUpdater(dispatcher);
  return 0;
}
