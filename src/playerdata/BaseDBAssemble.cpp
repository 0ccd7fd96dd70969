/*
 * Runs loading, storing and lookup over a record's fields, in the order in which they registered
 * themselves. The fields do the actual store access; only the keyed ForceSave writes to the store
 * directly.
 */
#include "playerdata/BaseDBAssemble.h"

#include "framework/PrefsStorageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/BaseDBField.h"

namespace escape {

const BaseDBField* BaseDBAssemble::FindField(std::string_view name) const {
  for (const BaseDBField* field : fields_) {
    // The first match wins, whether by name or by save name.
    if (field->Name() == name || field->Attribute().SaveName == name) {
      return field;
    }
  }
  return nullptr;
}

void BaseDBAssemble::ReadLocalData() {
  for (BaseDBField* field : fields_) {
    field->ReadLocalData();
  }
}

void BaseDBAssemble::WriteLocalData() const {
  for (const BaseDBField* field : fields_) {
    // The kind is checked here because the field's ForceSave ignores it.
    if (field->Attribute().Store != DBStoreType::None) {
      field->ForceSave();
    }
  }
}

void BaseDBAssemble::ForceSave(std::string_view key, int value) const {
  // This value has no field, so ReadLocalData does not load it.
  const std::string full_key = db_name_ + "." + std::string(key);
  if (platform::PreferenceStore* store = PrefsStorageManager::BoundStore()) {
    store->SetInt(full_key, value);
    return;
  }
  platform::Log::Error("record value ", full_key, ": no preference store is bound, the value is not stored");
}

}  // namespace escape
