/*
 * Keeps an event's parameters as a list in insertion order and turns them into JSON. Set and Find
 * scan the list for an exact, case-sensitive key match, and ToJson converts each value by its
 * stored type, with floats taking a detour through FloatJson.
 */
#include "adsanalytics/track/TrackParams.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace escape {
namespace {

// Widening 0.12f directly would give about 0.1199999973; writing its shortest text "0.12" and
// reading that back as a double gives 0.12.
nlohmann::ordered_json FloatJson(float value) {
  if (!std::isfinite(value)) {
    return nullptr;
  }
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  *written.ptr = '\0';
  return std::strtod(text, nullptr);
}

nlohmann::ordered_json ValueJson(const TrackValue& value) {
  struct Writer {
    nlohmann::ordered_json operator()(std::nullptr_t) const { return nullptr; }
    nlohmann::ordered_json operator()(const std::string& text) const { return text; }
    nlohmann::ordered_json operator()(std::int32_t number) const { return number; }
    nlohmann::ordered_json operator()(bool flag) const { return flag; }
    nlohmann::ordered_json operator()(float number) const { return FloatJson(number); }
    nlohmann::ordered_json operator()(double number) const {
      return std::isfinite(number) ? nlohmann::ordered_json(number) : nlohmann::ordered_json(nullptr);
    }
  };
  return std::visit(Writer{}, value);
}

}  // namespace

void TrackParams::Set(std::string_view key, TrackValue value) {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  if (found != entries_.end()) {
    found->second = std::move(value);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the entry list, so adding a new key or calling Clear can invalidate it.
const TrackValue* TrackParams::Find(std::string_view key) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  return found == entries_.end() ? nullptr : &found->second;
}

// Starting from an object makes an empty list come out as {} and not as null.
nlohmann::ordered_json TrackParams::ToJson() const {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : entries_) {
    object[key] = ValueJson(value);
  }
  return object;
}

}  // namespace escape
