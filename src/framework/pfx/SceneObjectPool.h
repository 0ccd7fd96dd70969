#pragma once

#include "framework/SafeCallback.h"
#include "framework/SingletonMono.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

// Idle scene objects by name, made from registered templates (template paths; the name is the path's last
// segment) under the pool's object. The pool keeps weak handles: an idle object destroyed elsewhere is
// skipped, and one recycled while already idle is kept once (logged). Needs an instantiator to make objects.
class SceneObjectPool final : public SingletonMono<SceneObjectPool> {
 public:
  // Must outlive the pool.
  void SetInstantiator(platform::TemplateInstantiator* instantiator) { instantiator_ = instantiator; }

  // A name already registered keeps its template.
  void RegisterTemplate(const std::string& template_path);
  bool ContainsTemplate(const std::string& name) const;
  // The template path, or nothing.
  std::optional<std::string> GetRegisteredTemplate(const std::string& name) const;
  // An idle instance, activated, or a new one; null (logged) for a name not registered.
  platform::GameObject* Get(const std::string& name);
  void Recycle(const std::string& name, platform::GameObject& instance);
  // Recycles after `delay` real seconds (a timer alert), then runs `completed` with the instance; answers
  // the alert's id. An instance destroyed meanwhile is skipped.
  int RecycleRecycle(double delay, const std::string& name, platform::GameObject& instance,
                     SafeCallback<platform::GameObject*> completed = {});
  // Makes one instance a frame, after one frame, until `count` are made by this task.
  platform::Task PreInstantiateObjects(std::string name, int count);
  std::size_t IdleCount(const std::string& name) const;

 protected:
  void OnDestroy() override;

 private:
  platform::GameObject* Make(const std::string& name);

  platform::TemplateInstantiator* instantiator_ = nullptr;
  std::map<std::string, std::string> templates_;
  std::map<std::string, std::vector<platform::WeakHandle<platform::GameObject>>> stacks_;
};

}  // namespace escape
