#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/PreferenceKind.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DBJson.h"

namespace escape {

// How a record field of type T is kept in one preference entry: ints and floats as themselves, bools as the
// int 1 or 0, text as text, 64-bit ints as the text of their decimal JSON, everything else as its JSON text.
// Read answers false when the stored entry does not decode into T; the value is then left unchanged.
template <typename T>
struct DBEntryCodec {
  static void Write(platform::PreferenceStore& store, const std::string& key, const T& value) {
    store.SetString(key, ToDBJsonText(value));
  }
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, T& value) {
    return kind == platform::PreferenceKind::String && FromDBJsonText(store.GetString(key), value);
  }
};

template <>
struct DBEntryCodec<int> {
  static void Write(platform::PreferenceStore& store, const std::string& key, int value) {
    store.SetInt(key, value);
  }
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, int& value) {
    if (kind != platform::PreferenceKind::Int) {
      return false;
    }
    value = store.GetInt(key);
    return true;
  }
};

template <>
struct DBEntryCodec<float> {
  static void Write(platform::PreferenceStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
  }
  // An int entry is taken too, so a field that grew from int to float keeps its value.
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, float& value) {
    if (kind == platform::PreferenceKind::Float) {
      value = store.GetFloat(key);
      return true;
    }
    if (kind == platform::PreferenceKind::Int) {
      value = static_cast<float>(store.GetInt(key));
      return true;
    }
    return false;
  }
};

template <>
struct DBEntryCodec<bool> {
  static void Write(platform::PreferenceStore& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
  }
  // True only for exactly 1.
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, bool& value) {
    if (kind != platform::PreferenceKind::Int) {
      return false;
    }
    value = store.GetInt(key) == 1;
    return true;
  }
};

template <>
struct DBEntryCodec<std::string> {
  static void Write(platform::PreferenceStore& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
  }
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, std::string& value) {
    if (kind != platform::PreferenceKind::String) {
      return false;
    }
    value = store.GetString(key);
    return true;
  }
};

template <>
struct DBEntryCodec<std::int64_t> {
  static void Write(platform::PreferenceStore& store, const std::string& key, std::int64_t value) {
    store.SetString(key, std::to_string(value));
  }
  // An int entry is taken too, so a field that grew from int to 64 bits keeps its value.
  static bool Read(const platform::PreferenceStore& store, const std::string& key,
                   platform::PreferenceKind kind, std::int64_t& value) {
    if (kind == platform::PreferenceKind::Int) {
      value = store.GetInt(key);
      return true;
    }
    return kind == platform::PreferenceKind::String && FromDBJsonText(store.GetString(key), value);
  }
};

}  // namespace escape
