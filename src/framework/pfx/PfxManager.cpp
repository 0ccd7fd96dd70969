/*
 * Sets up the single effect manager and gives its base class the means to load effects and
 * settings. Create finds or makes the holder object, stores the two loaders and then runs Init,
 * which registers the paths of PfxDefine with the base. LoadPfx and LoadInfoAsset are the
 * overrides that turn such a path into an object or a settings record.
 */
#include "framework/pfx/PfxManager.h"

#include "framework/pfx/PfxDefine.h"
#include "framework/pfx/PfxInfoAssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"

#include <stdexcept>

namespace escape {

PfxManager& PfxManager::Create(platform::GameObject& ui_root, platform::TemplateInstantiator& instantiator,
                               platform::Resources& resources) {
  // An existing manager is returned as it is, and the arguments of this call are ignored. One that
  // is already being destroyed does not count.
  if (PfxManager* existing = instance_.Get(); existing != nullptr && !existing->IsDestroying()) {
    return *existing;
  }
  platform::Engine& engine = ui_root.GetEngine();
  platform::GameObject* holder = engine.Find(kHolderName);
  if (holder == nullptr) {
    holder = &engine.CreateObject(kHolderName);
    holder->SetSurvivesSceneChange(true);
  }
  PfxManager* manager = holder->AddComponent<PfxManager>();
  // Set before Init, because LoadPfx and LoadInfoAsset give nothing while these pointers are null.
  manager->instantiator_ = &instantiator;
  manager->resources_ = &resources;
  instance_ = manager->Handle().Cast<PfxManager>();
  manager->Init(&ui_root);
  return *manager;
}

void PfxManager::Destroy() {
  if (PfxManager* manager = instance_.Get()) {
    manager->ReleaseInternal();
    // The qualified name is needed: a plain Destroy() would name this static function and call it
    // again.
    manager->platform::Component::Destroy();
  }
  instance_ = {};
}

void PfxManager::Init(platform::GameObject* ui_parent) {
  // Checked before anything is stored, so a failed Init leaves the earlier parent in place.
  if (ui_parent == nullptr) {
    throw std::invalid_argument("uiParent cannot null");
  }
  ui_parent_ = ui_parent->Handle();
  InitInternal(ui_parent, nullptr);
  for (const auto& [type, path] : PfxDefine::PfxPath()) {
    AddPfxDesc(type, path);
  }
  for (const auto& [type, path] : PfxDefine::PfxInfoAssetPath()) {
    AddInfoAssetDesc(type, path);
  }
}

platform::GameObject* PfxManager::LoadPfx(const std::string& path, platform::GameObject* parent) {
  return instantiator_ != nullptr ? instantiator_->Instantiate(path, parent) : nullptr;
}

// Empty means that the settings could not be loaded at all. Bad fields inside them do not lead
// here; they come back as defaults in a filled record.
std::optional<PfxInfoAsset> PfxManager::LoadInfoAsset(const std::string& path) {
  if (resources_ == nullptr) {
    return std::nullopt;
  }
  const std::optional<nlohmann::ordered_json> json = resources_->LoadSettings(path);
  if (!json) {
    return std::nullopt;
  }
  return PfxInfoAssetReader::Read(*json, path);
}

}  // namespace escape
