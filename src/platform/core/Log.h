#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

class StderrLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

// Appends one line per message; the file is opened once and flushed after every line so a crash keeps it.
class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  bool IsOpen() const { return stream_.is_open(); }
  void Write(LogLevel level, std::string_view message) override;

 private:
  std::ofstream stream_;
};

// Keeps every message in memory; tests read it.
class CaptureLogSink final : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };

  void Write(LogLevel level, std::string_view message) override;
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

struct LogSinkOptions {
  LogLevel min_level = LogLevel::Debug;
  // An error sink still receives errors while logging is switched off.
  bool receives_errors_when_disabled = false;
};

using LogSinkId = std::uint32_t;

// Process-wide logger. The boot switches logging off; errors still reach the sinks that ask for them.
class Log {
 public:
  static LogSinkId AddSink(std::shared_ptr<LogSink> sink, LogSinkOptions options = {});
  static void RemoveSink(LogSinkId id);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Back to one stderr sink with logging on.
  static void Reset();

  static void Write(LogLevel level, std::string_view message);

  template <typename... Parts>
  static void Debug(const Parts&... parts) {
    WriteParts(LogLevel::Debug, parts...);
  }
  template <typename... Parts>
  static void Info(const Parts&... parts) {
    WriteParts(LogLevel::Info, parts...);
  }
  template <typename... Parts>
  static void Warning(const Parts&... parts) {
    WriteParts(LogLevel::Warning, parts...);
  }
  template <typename... Parts>
  static void Error(const Parts&... parts) {
    WriteParts(LogLevel::Error, parts...);
  }

 private:
  template <typename... Parts>
  static void WriteParts(LogLevel level, const Parts&... parts) {
    if (level != LogLevel::Error && !IsEnabled()) {
      return;
    }
    std::ostringstream text;
    (text << ... << parts);
    Write(level, text.str());
  }
};

// Adds a capture sink for the lifetime of the scope; tests use it to read what was logged.
class ScopedLogCapture {
 public:
  explicit ScopedLogCapture(LogSinkOptions options = {});
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const CaptureLogSink& Sink() const { return *sink_; }
  bool Contains(std::string_view fragment) const { return sink_->Contains(fragment); }
  bool Contains(LogLevel level, std::string_view fragment) const { return sink_->Contains(level, fragment); }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
  LogSinkId id_;
};

}  // namespace platform
