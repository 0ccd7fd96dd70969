#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Header fields in the order they were given; names compare without regard to case. A name or value holding a
// line break or NUL is refused with a log line, so outside text can never add a header of its own.
class HttpHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Replaces the value of a header of the same name in its place, or appends a new header.
  void Set(std::string_view name, std::string_view value);
  // Appends even when the name is present (responses may repeat a header).
  void Add(std::string_view name, std::string_view value);
  void Remove(std::string_view name);

  // The first value of the name.
  std::optional<std::string> Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Get(name).has_value(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
