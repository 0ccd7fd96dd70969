/*
 * Keeps inactive scene objects for reuse, in one stack per registered name. RegisterTemplate must
 * come first, since it creates the stack that Get and Recycle look for. Get takes from the stack
 * or falls back to Make, and Recycle puts the object back under the pool. PreInstantiateObjects
 * fills a stack over several frames, and RecycleRecycle delays the return with a timer. The stacks
 * hold weak handles, so their users have to cope with entries that have died.
 */
#include "framework/pfx/SceneObjectPool.h"

#include "framework/ExtendAction.h"
#include "framework/TimerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/template/TemplateInstantiator.h"

#include <algorithm>

namespace escape {

void SceneObjectPool::RegisterTemplate(const std::string& template_path) {
  // "Effect/CoinFly" is registered as "CoinFly", and a path without a slash is its own name. Two
  // paths with the same last segment collide, and the first one wins.
  const std::size_t slash = template_path.find_last_of('/');
  const std::string name = slash == std::string::npos ? template_path : template_path.substr(slash + 1);
  if (templates_.try_emplace(name, template_path).second) {
    // Creates the empty stack at once, because Get and Recycle treat a missing stack as an
    // unregistered name.
    stacks_[name];
  }
}

bool SceneObjectPool::ContainsTemplate(const std::string& name) const {
  return templates_.contains(name);
}

std::optional<std::string> SceneObjectPool::GetRegisteredTemplate(const std::string& name) const {
  const auto found = templates_.find(name);
  return found != templates_.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

platform::GameObject* SceneObjectPool::Get(const std::string& name) {
  const auto stack = stacks_.find(name);
  if (stack == stacks_.end()) {
    platform::Log::Warning("Effect $", name, " not loaded in pool!");
    return nullptr;
  }
  // The most recently recycled object comes out first. Dead or dying entries are popped and
  // dropped on the way, so the loop ends at a usable object or an empty stack.
  while (!stack->second.empty()) {
    platform::GameObject* idle = stack->second.back().Get();
    stack->second.pop_back();
    if (idle != nullptr && !idle->IsDestroying()) {
      idle->SetActive(true);
      return idle;
    }
  }
  if (!templates_.contains(name)) {
    platform::Log::Error("Try to get an unregistered game object name $", name, " from pool!");
    return nullptr;
  }
  return Make(name);
}

// Both callers look the name up in templates_ first; at() throws for a name that is not there. The
// result is null when there is no instantiator or it makes nothing.
platform::GameObject* SceneObjectPool::Make(const std::string& name) {
  if (instantiator_ == nullptr) {
    platform::Log::Error("SceneObjectPool: no instantiator to make ", name);
    return nullptr;
  }
  platform::GameObject* made = instantiator_->Instantiate(templates_.at(name), &GetGameObject());
  if (made != nullptr) {
    // Gives the object its pool name, the same one Recycle expects.
    made->SetName(name);
  }
  return made;
}

void SceneObjectPool::Recycle(const std::string& name, platform::GameObject& instance) {
  const auto stack = stacks_.find(name);
  if (stack == stacks_.end()) {
    platform::Log::Warning("Try to recycle an unregistered game object name ", name, " into pool!");
    return;
  }
  auto& idle = stack->second;
  // Dead entries go first, so the identity check below compares with live objects alone and the
  // stack does not fill up with stale handles.
  std::erase_if(idle, [](const auto& entry) { return !entry.IsAlive(); });
  // Handing the same object out twice would give two users one object.
  if (std::any_of(idle.begin(), idle.end(), [&](const auto& entry) { return entry.Key() == &instance; })) {
    platform::Log::Warning("SceneObjectPool: ", name, " recycled while already in the pool");
    return;
  }
  idle.push_back(instance.Handle());
  instance.SetActive(false);
  instance.SetParent(&GetGameObject(), true);
}

// The object is not touched until the alert fires; until then it stays active and in use.
int SceneObjectPool::RecycleRecycle(double delay, const std::string& name, platform::GameObject& instance,
                                    SafeCallback<platform::GameObject*> completed) {
  platform::WeakHandle<platform::GameObject> handle = instance.Handle();
  platform::WeakHandle<platform::Component> self = Handle();
  // Everything the callback needs is captured by value or as a weak handle, because the pool, the
  // object and the caller's name may be gone when the timer fires.
  return TimerManager::Instance().SetupAlert(
      delay, SafeCallback<>(self, [this, self, handle, name, completed = std::move(completed)] {
        platform::GameObject* live = handle.Get();
        if (live == nullptr || !self.IsAlive()) {
          return;
        }
        Recycle(name, *live);
        // Runs after Recycle, so the callback normally receives an object that is already inactive
        // and back under the pool. It also runs when Recycle turned the object down.
        if (!completed.IsEmpty()) {
          ExtendAction::InvokeSafe(completed, live);
        }
      }));
}

// The name is taken by value because the coroutine goes on after the caller's string may have
// ended.
platform::Task SceneObjectPool::PreInstantiateObjects(std::string name, int count) {
  if (!stacks_.contains(name)) {
    platform::Log::Warning("SceneObjectPool: pre-instantiating ", name, " that has no pool");
    co_return;
  }
  if (!templates_.contains(name)) {
    co_return;
  }
  co_await platform::NextFrame();
  // With a count of 3, one object is made on each of three successive frames, which spreads the
  // cost. Idle objects already in the stack are not deducted, and a count of 0 or less makes none.
  for (int made = 0; made < count; ++made) {
    platform::GameObject* instance = Make(name);
    if (instance == nullptr) {
      co_return;
    }
    stacks_[name].push_back(instance->Handle());
    instance->SetActive(false);
    platform::Log::Info("Instantiate pool game object ", name);
    co_await platform::NextFrame();
  }
}

std::size_t SceneObjectPool::IdleCount(const std::string& name) const {
  const auto stack = stacks_.find(name);
  if (stack == stacks_.end()) {
    return 0;
  }
  // Dead handles may still sit in the stack until Get or Recycle removes them, so the stack's size
  // would be too high.
  return static_cast<std::size_t>(std::count_if(stack->second.begin(), stack->second.end(),
                                                [](const auto& entry) { return entry.IsAlive(); }));
}

void SceneObjectPool::OnDestroy() {
  // Dropping the weak handles does not destroy the objects they point to.
  templates_.clear();
  stacks_.clear();
  SingletonMono<SceneObjectPool>::OnDestroy();
}

}  // namespace escape
