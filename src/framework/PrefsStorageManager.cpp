/*
 * Keeps one process-wide pointer to a preference store and passes reads, writes and deletes
 * through it. Bind sets the pointer and Unbind clears it. Each keyed call first asks Store for the
 * pointer, so the null test and its error line sit in one place. BoundStore hands out the same
 * pointer without logging.
 */
#include "framework/PrefsStorageManager.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {

namespace {
// Borrowed, not owned: nothing here deletes the store, and a second Bind just replaces the
// pointer.
platform::PreferenceStore* bound_store = nullptr;
}

void PrefsStorageManager::Bind(platform::PreferenceStore& store) {
  bound_store = &store;
}

void PrefsStorageManager::Unbind() {
  bound_store = nullptr;
}

platform::PreferenceStore* PrefsStorageManager::BoundStore() {
  return bound_store;
}

platform::PreferenceStore* PrefsStorageManager::Store(std::string_view operation, std::string_view key) {
  if (bound_store == nullptr) {
    platform::Log::Error("PrefsStorageManager.", operation, " \"", key, "\": no preference store is bound");
  }
  return bound_store;
}

int PrefsStorageManager::GetInt(std::string_view key, int value) {
  platform::PreferenceStore* store = Store("GetInt", key);
  return store != nullptr ? store->GetInt(key, value) : value;
}

std::string PrefsStorageManager::GetString(std::string_view key, std::string_view value) {
  platform::PreferenceStore* store = Store("GetString", key);
  return store != nullptr ? store->GetString(key, value) : std::string(value);
}

void PrefsStorageManager::SetInt(std::string_view key, int value) {
  // Without a store the value is dropped; it is not held back for a later Bind.
  if (platform::PreferenceStore* store = Store("SetInt", key)) {
    store->SetInt(key, value);
  }
}

void PrefsStorageManager::SetString(std::string_view key, std::string_view value) {
  if (platform::PreferenceStore* store = Store("SetString", key)) {
    store->SetString(key, value);
  }
}

void PrefsStorageManager::DeleteKey(std::string_view key) {
  if (platform::PreferenceStore* store = Store("DeleteKey", key)) {
    store->DeleteKey(key);
  }
}

}  // namespace escape
