#include "playerdata/DBCorruptEntry.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {

std::string DBCorruptEntry::SideKey(std::string_view key) {
  return std::string(key) + "#corrupt";
}

void DBCorruptEntry::KeepAside(platform::PreferenceStore& store, const std::string& key) {
  const std::string side_key = SideKey(key);
  switch (store.GetKind(key).value_or(platform::PreferenceKind::String)) {
    case platform::PreferenceKind::Int:
      store.SetInt(side_key, store.GetInt(key));
      break;
    case platform::PreferenceKind::Float:
      store.SetFloat(side_key, store.GetFloat(key));
      break;
    case platform::PreferenceKind::String:
      store.SetString(side_key, store.GetString(key));
      break;
  }
  platform::Log::Warning("record field ", key,
                         ": the stored value does not read as the field, it keeps its default",
                         " and the stored value is kept under ", side_key);
}

}  // namespace escape
