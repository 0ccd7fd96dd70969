#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// Tags a tween so that it can be found and killed later: a text ("EscapeAnim") or the address of an object.
// An object id is compared by address only and never dereferenced.
class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : value_(std::move(text)) {}  // implicit: ids read best as plain texts
  TweenId(const char* text) : value_(std::string(text)) {}
  static TweenId Object(const void* object) { return TweenId(object); }

  bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
  friend bool operator==(const TweenId& a, const TweenId& b) = default;

 private:
  explicit TweenId(const void* object) : value_(object) {}

  std::variant<std::monostate, std::string, const void*> value_;
};

}  // namespace platform
