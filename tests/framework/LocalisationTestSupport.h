/*
 * Gives localisation tests their own surroundings by binding the shared configuration and
 * preference managers to in-memory data on construction and releasing them on destruction; files
 * and stored choices have to be in place before MultilingualManager is first used.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/ConfigManager.h"
#include "framework/MemoryTextAssetSource.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {

// An engine, an in-memory preference store and language files held in memory; every singleton is dropped
// afterwards so that each test makes its own MultilingualManager.
class LocalisationScene {
 public:
  static constexpr const char* kPackage = "gameconfig/multilingual";

  LocalisationScene() : source_(std::make_shared<MemoryTextAssetSource>()) {
    ConfigManager::Reset();
    ConfigManager::SetTextSource(source_);
    PrefsStorageManager::Bind(store_);
  }
  ~LocalisationScene() {
    // Singletons go first, while the store, the text source and the engine still exist; the
    // bindings are undone afterwards.
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
    ConfigManager::Reset();
  }
  // The bindings are global and the destructor undoes them, so a copy would tear down what the
  // first scene still uses.
  LocalisationScene(const LocalisationScene&) = delete;
  LocalisationScene& operator=(const LocalisationScene&) = delete;

  // Putting an asset again replaces its text, but a language already loaded shows the new text
  // only after a reload.
  void PutFile(const std::string& asset, std::string json) { source_->Put(kPackage, asset, std::move(json)); }
  void PutStandardLanguages() {
    PutFile("LanguageConfig", R"({"en": {"Index": 0, "Name": "English", "Describe": "English"},
                                  "es": {"Index": 1, "Name": "Spanish", "Describe": "Español"},
                                  "Default": {"Index": 0, "Name": "English", "Describe": "English"}})");
    PutFile("English", R"({"Hello": {"value": "Hello"}, "Level": {"value": "Level {0}"}})");
    PutFile("Spanish", R"({"Hello": {"value": "Hola"}, "Level": {"value": "Nivel {0}"}})");
  }

  platform::Engine engine;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();

 private:
  std::shared_ptr<MemoryTextAssetSource> source_;
};

}  // namespace escape
