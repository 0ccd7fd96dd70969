/*
 * Sends each message to a list of registered sinks, filtered by level and by a global switch. All
 * of it shares one LogState behind one mutex, created on first use with a stderr sink already in
 * place. Log::Write holds that mutex while the sinks write, so a sink must not call Log from its
 * own Write. ScopedLogCapture adds a recording sink for as long as it lives.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>

namespace platform {
namespace {

struct RegisteredSink {
  LogSinkId id;
  std::shared_ptr<LogSink> sink;
  LogSinkOptions options;
};

struct LogState {
  std::mutex mutex;
  std::vector<RegisteredSink> sinks;
  // Not reset by ResetLocked, so an id handed out before a reset cannot remove a sink added after
  // it.
  LogSinkId next_id = 1;
  bool enabled = true;

  LogState() { ResetLocked(); }

  // The caller must hold the mutex, except the constructor, where no other thread can reach the
  // state yet.
  void ResetLocked() {
    sinks.clear();
    sinks.push_back({next_id++, std::make_shared<StderrLogSink>(), {}});
    enabled = true;
  }
};

// A function-local static is initialized once, even with several threads, and is ready for logging
// done during static initialization.
LogState& State() {
  static LogState state;
  return state;
}

// The minimum level applies to errors too. With logging disabled, a sink at Warning that receives
// errors takes an Error but not a Warning.
bool Accepts(const RegisteredSink& sink, LogLevel level, bool enabled) {
  if (level < sink.options.min_level) {
    return false;
  }
  return enabled || (level == LogLevel::Error && sink.options.receives_errors_when_disabled);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "unknown";
}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
  std::cerr << '[' << LogLevelName(level) << "] " << message << '\n';
}

FileLogSink::FileLogSink(const std::string& path) : stream_(path, std::ios::app) {}

void FileLogSink::Write(LogLevel level, std::string_view message) {
  // If the file could not be opened, messages are dropped silently.
  if (stream_.is_open()) {
    stream_ << '[' << LogLevelName(level) << "] " << message << '\n';
    // Flushed per message, so lines already written are not left in the stream's buffer if the
    // program crashes.
    stream_.flush();
  }
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
  // Copied, because the view need not outlive the call.
  entries_.push_back({level, std::string(message)});
}

// An empty fragment matches as soon as there is one entry.
bool CaptureLogSink::Contains(std::string_view fragment) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.message.find(fragment) != std::string::npos; });
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.level == level && entry.message.find(fragment) != std::string::npos;
  });
}

LogSinkId Log::AddSink(std::shared_ptr<LogSink> sink, LogSinkOptions options) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const LogSinkId id = state.next_id++;
  state.sinks.push_back({id, std::move(sink), options});
  return id;
}

void Log::RemoveSink(LogSinkId id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // An unknown id, or one dropped by Reset, changes nothing.
  std::erase_if(state.sinks, [id](const RegisteredSink& sink) { return sink.id == id; });
}

void Log::SetEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.enabled = enabled;
}

bool Log::IsEnabled() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.enabled;
}

void Log::Reset() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.ResetLocked();
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  for (const auto& sink : state.sinks) {
    if (Accepts(sink, level, state.enabled)) {
      sink.sink->Write(level, message);
    }
  }
}

// The sink is shared with the log, so captured entries stay readable here even after Log::Reset
// drops it.
ScopedLogCapture::ScopedLogCapture(LogSinkOptions options)
    : sink_(std::make_shared<CaptureLogSink>()), id_(Log::AddSink(sink_, options)) {}

ScopedLogCapture::~ScopedLogCapture() {
  Log::RemoveSink(id_);
}

}  // namespace platform
