/*
 * Appends events to a file as JSON lines, and drops them quietly when the file did not open.
 */
#include "platform/android/AndroidEventLog.h"

#include <system_error>

#include "platform/core/Log.h"

namespace platform {

AndroidEventLog::AndroidEventLog(const std::filesystem::path& file) {
  std::error_code error;
  // The error code keeps this from throwing; a folder that could not be made shows up as a failed
  // open.
  std::filesystem::create_directories(file.parent_path(), error);
  stream_.open(file, std::ios::app);
  if (!stream_.is_open()) {
    Log::Error("Android event log: cannot open ", file.string());
  }
}

void AndroidEventLog::Write(const std::string& service, const std::string& event,
                            const nlohmann::ordered_json& parameters) {
  if (!stream_.is_open()) {
    return;
  }
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["service"] = service;
  line["event"] = event;
  line["parameters"] = parameters;
  // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced instead of
  // throwing.
  stream_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  stream_.flush();
}

}  // namespace platform
