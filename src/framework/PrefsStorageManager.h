#pragma once

#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace escape {

// The door to the preference store for the values that are not part of a player record (the prop bag's
// counts, the chosen language): every call goes straight to the store, without prefix, cache or save.
// Start-up binds the store; until then reads give the default and writes are refused, both with an error
// line.
class PrefsStorageManager {
 public:
  // The store must outlive the binding; Unbind before it goes.
  static void Bind(platform::PreferenceStore& store);
  static void Unbind();
  // The bound store, or null. The player records and their transaction scopes use the same store through it,
  // so one binding serves the whole process and a test swaps it for an in-memory one in one place.
  static platform::PreferenceStore* BoundStore();

  static int GetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

 private:
  static platform::PreferenceStore* Store(std::string_view operation, std::string_view key);
};

}  // namespace escape
