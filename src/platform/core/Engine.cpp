/*
 * Drives one frame at a time over the components, updaters and tasks, and carries out destruction
 * that was requested earlier. Components sit in one flat list, and each knows its own index in it;
 * destruction blanks an entry instead of erasing it, so loops that are running hooks keep valid
 * indices. Destroy requests collect as weak handles, DestroyPending turns them into hooks and
 * freed memory near the end of Step, and CompactLists then closes the gaps. LoadScene relies on
 * the same path: the old scene is kept until its last root has gone.
 */
#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"

#include <algorithm>
#include <deque>

namespace platform {
namespace {

Engine* current_engine = nullptr;

// Destruction hooks that keep destroying more objects get this many rounds per frame; the rest waits a frame.
constexpr int kDestroyRoundsPerFrame = 64;

}  // namespace

// The initializer saves the engine that was current before the body replaces it, so nested engines
// form a chain that the destructor can step back along.
Engine::Engine()
    : wall_clock_(
          std::make_unique<ManualWallClock>(ManualWallClock::kDefaultStartUtcMilliseconds, 0, &clock_)),
      scene_(std::make_unique<Scene>("Main")),
      previous_current_(current_engine) {
  current_engine = this;
}

Engine::~Engine() {
  // Objects still get their destruction hooks, while the engine is whole.
  for (int round = 0;
       round < kDestroyRoundsPerFrame && (scene_->RootCount() > 0 || !unloading_scenes_.empty()); ++round) {
    // Destroy only queues the root; DestroyPending below does the freeing. Destruction hooks may
    // create new roots, so the outer loop looks again, up to 64 times.
    for (GameObject* root : scene_->RootObjects()) {
      root->Destroy();
    }
    for (const auto& scene : unloading_scenes_) {
      for (GameObject* root : scene->RootObjects()) {
        root->Destroy();
      }
    }
    DestroyPending();
  }
  // An engine that is no longer the current one leaves the pointer to the newer engine alone.
  if (current_engine == this) {
    current_engine = previous_current_;
  }
}

Engine* Engine::Current() {
  return current_engine;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  // Plain new, because the constructor is private and std::make_unique is not a friend.
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject& created = *object;
  if (parent != nullptr) {
    parent->AdoptAsChild(std::move(object));
  } else {
    scene_->AdoptRoot(std::move(object));
  }
  // Needed after adoption: a new object starts out active, so one placed under an inactive or
  // dying parent has to pick up that state here.
  created.RefreshHierarchyState();
  return created;
}

GameObject* Engine::Find(std::string_view name) const {
  std::deque<GameObject*> queue;
  for (const auto& root : scene_->roots_) {
    queue.push_back(root.get());
  }
  while (!queue.empty()) {
    GameObject* object = queue.front();
    queue.pop_front();
    // Skipping the object drops its whole subtree from the search, since its children are never
    // queued.
    if (object->IsDestroying()) {
      continue;
    }
    if (object->Name() == name) {
      return object;
    }
    for (const auto& child : object->children_) {
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// With roots A (survives) and B, A moves to the new scene and B goes back to the old one, which
// waits in unloading_scenes_ until DestroyPending has freed B. A surviving root that is already
// being destroyed stays behind with B.
Scene& Engine::LoadScene(std::string name) {
  auto next = std::make_unique<Scene>(std::move(name));
  std::unique_ptr<Scene> previous = std::move(scene_);
  std::vector<std::unique_ptr<GameObject>> leaving;
  for (auto& root : previous->roots_) {
    if (root->SurvivesSceneChange() && !root->IsDestroying()) {
      next->AdoptRoot(std::move(root));
    } else {
      leaving.push_back(std::move(root));
    }
  }
  // The entries are all null after the moves, so the list is emptied before the leaving roots are
  // put back in their old order.
  previous->roots_.clear();
  for (auto& root : leaving) {
    previous->AdoptRoot(std::move(root));
  }
  scene_ = std::move(next);
  for (GameObject* root : previous->RootObjects()) {
    root->Destroy();
  }
  // The dying roots are still owned by this scene, and DetachFromOwner looks them up in its root
  // list, so it must outlive them.
  if (previous->RootCount() > 0) {
    unloading_scenes_.push_back(std::move(previous));
  }
  return *scene_;
}

void Engine::Step(double real_seconds) {
  if (in_frame_) {
    Log::Error("Engine::Step called inside a frame; ignored");
    return;
  }
  // Besides refusing nested steps, the flag makes RemoveUpdater leave its blanked entry in place
  // until CompactLists runs at the end.
  in_frame_ = true;
  clock_.Advance(real_seconds);
  RunUpdaters(FramePhase::Input);
  RunStartHooks();
  RunFrameHooks(&Component::OnUpdate, "per-frame hook");
  tasks_.RunFramePhase();
  RunUpdaters(FramePhase::Tweens);
  RunFrameHooks(&Component::OnLateUpdate, "late per-frame hook");
  RunUpdaters(FramePhase::Render);
  tasks_.RunEndOfFramePhase();
  DestroyPending();
  CompactLists();
  in_frame_ = false;
}

void Engine::SetWallClock(std::unique_ptr<WallClock> wall_clock) {
  if (!wall_clock) {
    Log::Error("Engine::SetWallClock: null clock refused");
    return;
  }
  wall_clock_ = std::move(wall_clock);
}

void Engine::AddUpdater(FramePhase phase, IFrameUpdater& updater) {
  // The phase is not compared, so one updater can hold only one phase at a time. Removed entries
  // are null and do not block registering again.
  const bool known = std::any_of(updaters_.begin(), updaters_.end(),
                                 [&](const RegisteredUpdater& entry) { return entry.updater == &updater; });
  if (known) {
    Log::Warning("updater ", updater.UpdaterName(), " is already registered");
    return;
  }
  updaters_.push_back({phase, &updater});
}

void Engine::RemoveUpdater(IFrameUpdater& updater) {
  for (auto& entry : updaters_) {
    if (entry.updater == &updater) {
      // Blanked rather than erased, because RunUpdaters may be walking this list by index right
      // now.
      entry.updater = nullptr;
    }
  }
  if (!in_frame_) {
    CompactLists();
  }
}

void Engine::SetApplicationFocus(bool has_focus) {
  has_focus_ = has_focus;
  // The size is read again on every pass, so a component added by a focus hook is reached too. The
  // index stays usable if the vector reallocates.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (Component* component = components_[i]; component != nullptr && component->IsActiveAndEnabled()) {
      component->RunHook(&Component::OnApplicationFocus, has_focus, "focus hook");
    }
  }
}

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (Component* component = components_[i]; component != nullptr && component->IsActiveAndEnabled()) {
      component->RunHook(&Component::OnApplicationPause, paused, "pause hook");
    }
  }
}

void Engine::RegisterComponent(Component& component) {
  // The size before the push is the new component's index. Retire depends on it to find the entry
  // without a search.
  component.slot_ = components_.size();
  components_.push_back(&component);
}

// A weak handle, because the object may be freed along with an ancestor before its own turn comes.
void Engine::QueueDestroy(GameObject& object) {
  pending_objects_.push_back(object.Handle());
}

void Engine::QueueDestroy(Component& component) {
  pending_components_.push_back(component.Handle());
}

void Engine::RunUpdaters(FramePhase phase) {
  // Updaters added during the phase wait for the next frame.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because FrameUpdate may add updaters and reallocate the list, or remove itself and
    // blank the entry, while the error text still needs the pointer.
    const RegisteredUpdater entry = updaters_[i];
    if (entry.updater == nullptr || entry.phase != phase) {
      continue;
    }
    GuardedCall([&] { entry.updater->FrameUpdate(clock_); },
                [&] { return "updater " + entry.updater->UpdaterName(); });
  }
}

void Engine::RunStartHooks() {
  // Components added by a start hook are started in the same pass, so they also get this frame's update.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    // An inactive component is passed over without being marked, so it is tried again each frame
    // until it is active.
    if (component == nullptr || component->started_ || !component->IsActiveAndEnabled()) {
      continue;
    }
    // Set before the call, so a start hook that throws is not run a second time.
    component->started_ = true;
    component->RunHook(&Component::OnStart, "start hook");
  }
}

void Engine::RunFrameHooks(void (Component::*hook)(), const char* hook_name) {
  // Components added during this phase have not started yet and wait for the next frame.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    // The started_ test also holds back a component first activated after the start pass: its
    // update hooks wait until the next frame has started it.
    if (component != nullptr && component->started_ && component->IsActiveAndEnabled()) {
      component->RunHook(hook, hook_name);
    }
  }
}

void Engine::DestroyPending() {
  for (int round = 0;
       round < kDestroyRoundsPerFrame && !(pending_objects_.empty() && pending_components_.empty());
       ++round) {
    // Taking the whole batch leaves an empty list for the hooks to add to. If destroying A makes a
    // hook destroy B, B is handled in a later round or, if it is a component, possibly later in
    // this one.
    for (const auto& handle : std::exchange(pending_objects_, {})) {
      if (GameObject* object = handle.Get()) {
        DestroyObjectNow(*object);
      }
    }
    for (const auto& handle : std::exchange(pending_components_, {})) {
      if (Component* component = handle.Get()) {
        DestroyComponentNow(*component);
      }
    }
  }
  if (!pending_objects_.empty() || !pending_components_.empty()) {
    Log::Error("destruction hooks keep destroying objects; the rest waits for the next frame");
  }
  std::erase_if(unloading_scenes_, [](const auto& scene) { return scene->RootCount() == 0; });
}

// Works in passes over the subtree: all disable hooks, then all destruction hooks, then
// bookkeeping, then the memory. No object of the subtree is freed while these hooks are still
// running.
void Engine::DestroyObjectNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  object.CollectSubtree(subtree);
  for (GameObject* member : subtree) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      // Refers to the component itself, not to its list entry, so it stays valid when a hook adds
      // components and the vector grows.
      Component& component = *member->components_[i];
      if (component.created_ && component.IsEnabledInActiveObject()) {
        component.RunHook(&Component::OnDisable, "disable hook");
      }
    }
  }
  for (GameObject* member : subtree) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      member->components_[i]->RunHook(&Component::OnDestroy, "destruction hook");
    }
  }
  // The hooks may have added children or components; they go too.
  subtree.clear();
  object.CollectSubtree(subtree);
  std::vector<Component*> dying;
  for (GameObject* member : subtree) {
    for (const auto& component : member->components_) {
      dying.push_back(component.get());
    }
  }
  // Must come before the memory is released: it stops the components' tasks and reads their slots.
  Retire(dying);
  for (GameObject* member : subtree) {
    member->MarkDead();
  }
  // Takes the object out of its owner's list first, then frees it together with its children and
  // components.
  object.DetachFromOwner().reset();
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.created_ && component.IsEnabledInActiveObject()) {
    component.RunHook(&Component::OnDisable, "disable hook");
  }
  component.RunHook(&Component::OnDestroy, "destruction hook");
  Retire({&component});
  // Fetched through the component while it still exists; the erase below frees it.
  auto& siblings = component.owner_->components_;
  std::erase_if(siblings, [&](const auto& owned) { return owned.get() == &component; });
}

// Expects registered components, each listed once. Retiring B from [A, B, C] leaves [A, null, C],
// so C's slot 2 still holds; CompactLists later gives [A, C] and sets C's slot to 1.
void Engine::Retire(const std::vector<Component*>& components) {
  tasks_.StopTasksOf(components);
  for (Component* component : components) {
    components_[component->slot_] = nullptr;
    ++empty_component_slots_;
    component->MarkDead();
  }
}

// Moves entries, so it must not run while a loop is indexing these lists. Step calls it last, and
// RemoveUpdater only outside a frame.
void Engine::CompactLists() {
  if (empty_component_slots_ > 0) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
      components_[i]->slot_ = i;
    }
    empty_component_slots_ = 0;
  }
  std::erase_if(updaters_, [](const RegisteredUpdater& entry) { return entry.updater == nullptr; });
}

}  // namespace platform
