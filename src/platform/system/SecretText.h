#pragma once

#include <ostream>
#include <string>

namespace platform {

// A value that must never reach a log or a screen. Streaming it writes a placeholder; the value itself is
// read with Reveal at the one place that sends or uses it.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}

  const std::string& Reveal() const { return value_; }
  bool IsEmpty() const { return value_.empty(); }

  friend std::ostream& operator<<(std::ostream& stream, const SecretText&) { return stream << "<secret>"; }

 private:
  std::string value_;
};

}  // namespace platform
