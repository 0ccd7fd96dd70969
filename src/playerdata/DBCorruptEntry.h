#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceKind.h"

namespace platform {
class PreferenceStore;
}

namespace escape {

// Keeps a stored entry that no longer reads as its field aside, so that the field's next write cannot erase
// it: the entry is copied exactly as stored to "<key>#corrupt" (a newer unreadable entry replaces an older
// one).
class DBCorruptEntry {
 public:
  static std::string SideKey(std::string_view key);
  static void KeepAside(platform::PreferenceStore& store, const std::string& key);
  // The kind of the entry under key, none when there is none. An entry the store cannot read as any kind is
  // kept aside and answers none as well.
  static std::optional<platform::PreferenceKind> ReadableKind(platform::PreferenceStore& store,
                                                              const std::string& key);
};

}  // namespace escape
