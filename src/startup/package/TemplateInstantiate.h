#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
}

namespace escape {

// At start, loads a template from a content package asynchronously and builds it under `root` (its own
// object's parent when unset), then calls the finish callback with the copy. Its package is released once
// when its object goes. A template that cannot be loaded or built is logged and nothing is made.
class TemplateInstantiate final : public platform::Component {
 public:
  using Finished = std::function<void(platform::GameObject&)>;

  void SetOnFinish(Finished on_finish) { on_finish_ = std::move(on_finish); }
  // The copy once built; null before and when nothing could be made.
  platform::GameObject* Instance() const { return instance_.Get(); }

 protected:
  void OnStart() override;

 private:
  friend class StartupComponentTypes;

  platform::Task Load();

  std::string bundle_name_;
  std::string asset_name_;
  platform::WeakHandle<platform::GameObject> root_;
  Finished on_finish_;
  platform::WeakHandle<platform::GameObject> instance_;
};

}  // namespace escape
