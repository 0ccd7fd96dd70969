#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/IFrameUpdater.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/core/WeakHandle.h"
#include "platform/physics/Physics.h"
#include "platform/task/TaskScheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class GameObject;

// The engine stand-in: owns the active scene and its objects, the clocks and the frame loop. Step(dt) runs
// one frame in a fixed order (see FramePhase): clocks advance, Input updaters, start hooks, per-frame hooks,
// tasks, Tweens updaters, late hooks, Render updaters, end-of-frame waits, destruction. Within a phase
// components run in the order they were added. Every hook and updater call is guarded: a throw is logged and
// the frame goes on.
//
// The wall clock starts as a ManualWallClock following this engine's real time, so nothing reads the
// machine's clock unless the app installs a SystemWallClock.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently constructed engine still alive; null when none. For code that has no object to ask.
  static Engine* Current();

  // A new active object; a root of the active scene when parent is null.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // First object with this name in the active scene, breadth-first (roots first), active or not; objects
  // being destroyed are skipped. Null when none.
  GameObject* Find(std::string_view name) const;

  Scene& ActiveScene() const { return *scene_; }
  // Makes a new, empty active scene. Roots that survive scene changes move into it; the other roots of the
  // old scene are destroyed at the end of the frame.
  Scene& LoadScene(std::string name);

  // Runs one frame of `real_seconds`. Calling it from inside a frame is refused with an error log.
  void Step(double real_seconds);
  bool IsInFrame() const { return in_frame_; }

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  const WallClock& GetWallClock() const { return *wall_clock_; }
  // Null is refused.
  void SetWallClock(std::unique_ptr<WallClock> wall_clock);
  // The phone this engine runs on.
  Device& GetDevice() { return device_; }
  const Device& GetDevice() const { return device_; }
  // Ray queries against this engine's colliders.
  Physics& GetPhysics() { return physics_; }
  const Physics& GetPhysics() const { return physics_; }

  TaskScheduler& Tasks() { return tasks_; }
  // Seeded with 0 until the app or a test seeds it.
  RandomSource& GetRandom() { return random_; }

  // Registers a service to run once a frame in `phase`, after those registered before it. Not owned.
  void AddUpdater(FramePhase phase, IFrameUpdater& updater);
  // Safe at any time, also from inside an updater.
  void RemoveUpdater(IFrameUpdater& updater);

  // Forwarded at once to every active and enabled component.
  void SetApplicationFocus(bool has_focus);
  void SetApplicationPaused(bool paused);
  bool HasApplicationFocus() const { return has_focus_; }
  bool IsApplicationPaused() const { return paused_; }

 private:
  friend class Component;
  friend class GameObject;

  struct RegisteredUpdater {
    FramePhase phase;
    IFrameUpdater* updater;
  };

  void RegisterComponent(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);

  void RunUpdaters(FramePhase phase);
  void RunStartHooks();
  void RunFrameHooks(void (Component::*hook)(), const char* hook_name);
  void DestroyPending();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Retire(const std::vector<Component*>& components);
  void CompactLists();

  Clock clock_;
  Device device_;
  Physics physics_{*this};
  std::unique_ptr<WallClock> wall_clock_;
  RandomSource random_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Scene>> unloading_scenes_;
  // Every live component in the order added; destroyed ones leave a null until the list is compacted.
  std::vector<Component*> components_;
  std::size_t empty_component_slots_ = 0;
  std::vector<WeakHandle<GameObject>> pending_objects_;
  std::vector<WeakHandle<Component>> pending_components_;
  std::vector<RegisteredUpdater> updaters_;
  // After the objects: tasks go first, while their hosts still exist.
  TaskScheduler tasks_{clock_};
  Engine* previous_current_ = nullptr;
  bool in_frame_ = false;
  bool has_focus_ = true;
  bool paused_ = false;
};

}  // namespace platform
