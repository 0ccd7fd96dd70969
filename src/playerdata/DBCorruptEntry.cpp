/*
 * Rescues stored values before a field's next write replaces them: ReadableKind finds entries the
 * store cannot read as a kind and passes them to KeepAside, which copies them and logs a warning.
 */
#include "playerdata/DBCorruptEntry.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {

std::string DBCorruptEntry::SideKey(std::string_view key) {
  return std::string(key) + "#corrupt";
}

void DBCorruptEntry::KeepAside(platform::PreferenceStore& store, const std::string& key) {
  const std::string side_key = SideKey(key);
  // A copy, not a move: the original entry stays under key until the field is written again.
  store.CopyEntry(key, side_key);
  platform::Log::Warning("record field ", key,
                         ": the stored value does not read as the field, it keeps its default",
                         " and the stored value is kept under ", side_key);
}

std::optional<platform::PreferenceKind> DBCorruptEntry::ReadableKind(platform::PreferenceStore& store,
                                                                     const std::string& key) {
  const std::optional<platform::PreferenceKind> kind = store.GetKind(key);
  // No kind although the key exists means an unreadable entry; a key that is simply absent gets no
  // copy and no warning.
  if (!kind && store.HasKey(key)) {
    KeepAside(store, key);
  }
  return kind;
}

}  // namespace escape
