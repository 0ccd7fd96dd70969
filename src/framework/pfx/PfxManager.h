#pragma once

#include "framework/pfx/AbstractPfxManager.h"

namespace platform {
class Resources;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

// The game's effect manager on the persistent holder "PfxManager", with the templates and setting assets of
// PfxDefine loaded from the app's resources. UI effects only: no world parent.
class PfxManager final : public AbstractPfxManager {
 public:
  static constexpr const char* kHolderName = "PfxManager";

  // Makes the holder and the manager on the first call and answers the existing one afterwards. The
  // instantiator and resources must outlive the manager.
  static PfxManager& Create(platform::GameObject& ui_root, platform::TemplateInstantiator& instantiator,
                            platform::Resources& resources);
  // Null before Create and after Destroy.
  static PfxManager* Instance() { return instance_.Get(); }
  static void Destroy();

  // Throws std::invalid_argument "uiParent cannot null" without a parent.
  void Init(platform::GameObject* ui_parent);
  void Release() { ReleaseInternal(); }
  platform::GameObject* UiParent() const { return ui_parent_.Get(); }

 protected:
  platform::GameObject* LoadPfx(const std::string& path, platform::GameObject* parent) override;
  std::optional<PfxInfoAsset> LoadInfoAsset(const std::string& path) override;

 private:
  inline static platform::WeakHandle<PfxManager> instance_;

  platform::TemplateInstantiator* instantiator_ = nullptr;
  platform::Resources* resources_ = nullptr;
  platform::WeakHandle<platform::GameObject> ui_parent_;
};

}  // namespace escape
