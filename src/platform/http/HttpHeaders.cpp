/*
 * Keeps header fields in a flat list and searches it from the front, ignoring ASCII case. Set and
 * Add filter the name and value first, and a refused field leaves the list as it was. Set leaves
 * one entry for its name, Add may leave several, Get reads the first and Remove drops them all.
 */
#include "platform/http/HttpHeaders.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {
namespace {

bool SameName(std::string_view left, std::string_view right) {
  // The four-iterator form also compares lengths, so "Host" and "Hostname" differ without a read
  // past the shorter one.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

bool IsSafeField(std::string_view name, std::string_view value) {
  const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  // A colon is refused only in the name, which it would end early; a value such as
  // "localhost:8080" passes.
  return !name.empty() && name.find(':') == std::string_view::npos &&
         std::none_of(name.begin(), name.end(), unsafe) && std::none_of(value.begin(), value.end(), unsafe);
}

}  // namespace

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  if (!IsSafeField(name, value)) {
    Log::Warning("http headers: refused header \"", name, "\" with a line break, NUL or colon in it");
    return;
  }
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return SameName(entry.first, name); });
  if (found == entries_.end()) {
    entries_.emplace_back(name, value);
    return;
  }
  // The first entry keeps its place and spelling, and later duplicates go: with A: 1, B: 2, a: 3,
  // setting "a" to 9 leaves A: 9, B: 2.
  found->second = value;
  entries_.erase(std::remove_if(std::next(found), entries_.end(),
                                [&](const Entry& entry) { return SameName(entry.first, name); }),
                 entries_.end());
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
  if (!IsSafeField(name, value)) {
    Log::Warning("http headers: refused header \"", name, "\" with a line break, NUL or colon in it");
    return;
  }
  entries_.emplace_back(name, value);
}

void HttpHeaders::Remove(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& entry) { return SameName(entry.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return SameName(entry.first, name); });
  if (found == entries_.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace platform
