/*
 * Ties one in-memory value to its entry in the bound store. The constructor builds the key and
 * registers the field, and derived classes supply ReadEntry and WriteEntry for their value type.
 */
#include "playerdata/BaseDBField.h"

#include "framework/PrefsStorageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/BaseDBAssemble.h"
#include "playerdata/DBCorruptEntry.h"

namespace escape {

BaseDBField::BaseDBField(BaseDBAssemble& ass, std::string_view name, DBStoreAndPutType attribute)
    : name_(name), attribute_(std::move(attribute)) {
  // The fallback must come before the key is built, or the key would end at the dot.
  if (attribute_.SaveName.empty()) {
    attribute_.SaveName = name_;
  }
  key_ = ass.DBName() + "." + attribute_.SaveName;
  ass.Register(*this);
}

void BaseDBField::ReadLocalData() {
  platform::PreferenceStore* store = PrefsStorageManager::BoundStore();
  // Without a store the value stays as it is, silently; ForceSave logs an error instead.
  if (store == nullptr) {
    return;
  }
  const std::optional<platform::PreferenceKind> kind = DBCorruptEntry::ReadableKind(*store, key_);
  // A false from ReadEntry means that the entry did not decode.
  if (kind && !ReadEntry(*store, *kind)) {
    DBCorruptEntry::KeepAside(*store, key_);
  }
}

void BaseDBField::Save() const {
  if (attribute_.Store != DBStoreType::None) {
    ForceSave();
  }
}

void BaseDBField::ForceSave() const {
  platform::PreferenceStore* store = PrefsStorageManager::BoundStore();
  if (store == nullptr) {
    platform::Log::Error("record field ", key_, ": no preference store is bound, the value is not stored");
    return;
  }
  WriteEntry(*store);
}

}  // namespace escape
