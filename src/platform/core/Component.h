#pragma once

#include "platform/core/Trackable.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

#include <string>

namespace platform {

class Engine;
class GameObject;
class Transform;

// Behaviour attached to a scene object, created by GameObject::AddComponent and owned by that object.
// The owner is attached after the constructor runs: do set-up that needs it in OnCreate.
//
// Hooks, each caught and logged if it throws:
//   OnCreate      at once when added
//   OnEnable      when it becomes enabled in an active object (also right after OnCreate)
//   OnStart       once, in the start phase before its first OnUpdate
//   OnUpdate      every frame while enabled in an active object (the per-frame switch is SetEnabled)
//   OnLateUpdate  every frame after tasks and tweens
//   OnDisable     when it stops being enabled in an active object, and before OnDestroy
//   OnDestroy     at the end of the frame it was destroyed in (or with its object)
//   OnApplicationFocus / OnApplicationPause when the application's state changes
// After Destroy() (of it or of its object) it gets no more per-frame calls.
class Component : public Trackable {
 public:
  virtual ~Component();

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, its object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  // Starts a stepwise task hosted here: paused while the object is inactive, destroyed with this component.
  TaskHandle StartTask(Task task, CancellationToken token = {});
  void StopAllTasks();

  // Deferred to the end of the frame; handles stay alive until then.
  void Destroy();
  bool IsDestroying() const;

  WeakHandle<Component> Handle() { return WeakHandle<Component>(this); }
  // The readable type name, for log lines.
  std::string TypeName() const;
  // "'Root/Child' TypeName", for log lines.
  std::string Describe() const;

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*has_focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class TaskScheduler;

  void RunHook(void (Component::*hook)(), const char* hook_name);
  void RunHook(void (Component::*hook)(bool), bool value, const char* hook_name);
  // Ignores destruction: decides whether OnDisable runs when it goes.
  bool IsEnabledInActiveObject() const;

  GameObject* owner_ = nullptr;
  // Index in the engine's component list, for O(1) removal.
  std::size_t slot_ = 0;
  std::size_t task_count_ = 0;
  bool enabled_ = true;
  // Hooks other than the creation hook wait until it has finished.
  bool created_ = false;
  bool started_ = false;
  bool destroy_requested_ = false;
};

}  // namespace platform
