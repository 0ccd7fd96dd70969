#pragma once

#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace escape {

// Keeps a stored entry that no longer reads as its field aside, so that the field's next write cannot erase
// it: the entry is copied, with its kind, to "<key>#corrupt" (a newer unreadable entry replaces an older
// one).
class DBCorruptEntry {
 public:
  static std::string SideKey(std::string_view key);
  static void KeepAside(platform::PreferenceStore& store, const std::string& key);
};

}  // namespace escape
