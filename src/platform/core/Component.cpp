/*
 * Switches a component on and off, passes task and destroy requests on to the engine, and runs its
 * hooks guarded. The engine, the transform and the object's path are all reached through owner_,
 * so the methods that use them need the owner attached first.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/task/TaskScheduler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}

Engine& Component::GetEngine() const {
  return owner_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  // Until the component is marked as created only the flag is stored; no enable or disable hook
  // runs from here.
  if (!created_) {
    enabled_ = enabled;
    return;
  }
  // The live state is compared before and after, so a component in an inactive object, or one
  // being destroyed, changes its flag without a hook.
  const bool was_live = IsActiveAndEnabled();
  enabled_ = enabled;
  const bool is_live = IsActiveAndEnabled();
  if (is_live && !was_live) {
    RunHook(&Component::OnEnable, "enable hook");
  } else if (was_live && !is_live) {
    RunHook(&Component::OnDisable, "disable hook");
  }
}

bool Component::IsActiveAndEnabled() const {
  return IsEnabledInActiveObject() && !destroy_requested_ && !owner_->IsDestroying();
}

bool Component::IsEnabledInActiveObject() const {
  return enabled_ && owner_->ActiveInHierarchy();
}

TaskHandle Component::StartTask(Task task, CancellationToken token) {
  return GetEngine().Tasks().Start(*this, std::move(task), std::move(token));
}

void Component::StopAllTasks() {
  GetEngine().Tasks().StopTasksOf({this});
}

void Component::Destroy() {
  if (destroy_requested_) {
    return;
  }
  // The flag set next makes later calls return early, so this method does not queue the component
  // twice.
  owner_->GetEngine().QueueDestroy(*this);
  destroy_requested_ = true;
}

bool Component::IsDestroying() const {
  return destroy_requested_ || owner_->IsDestroying();
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter; if it fails, the
  // mangled name is returned.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string Component::Describe() const {
  return "'" + owner_->Path() + "' " + TypeName();
}

// Calling through a pointer to a virtual member still reaches the derived class's override.
void Component::RunHook(void (Component::*hook)(), const char* hook_name) {
  GuardedCall([&] { (this->*hook)(); }, [&] { return Describe() + " " + hook_name; });
}

void Component::RunHook(void (Component::*hook)(bool), bool value, const char* hook_name) {
  GuardedCall([&] { (this->*hook)(value); }, [&] { return Describe() + " " + hook_name; });
}

}  // namespace platform
