#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The simulated services' record of every event they are sent: one JSON object a line,
// {"service": ..., "event": ..., "parameters": ...}, appended and flushed line by line so a developer can
// follow it while the game runs. Without a file (tests) nothing is written.
class AndroidEventLog {
 public:
  AndroidEventLog() = default;
  // Creates the folder when needed; a file that cannot be opened is reported once and nothing is written.
  explicit AndroidEventLog(const std::filesystem::path& file);

  bool IsOpen() const { return stream_.is_open(); }
  void Write(const std::string& service, const std::string& event, const nlohmann::ordered_json& parameters);

 private:
  std::ofstream stream_;
};

}  // namespace platform
