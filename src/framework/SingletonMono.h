#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/SimpleTypeName.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WeakHandle.h"

namespace escape {

// Base of the process-wide managers that live in the scene: made on the first Instance as a component of an
// object named after T under the root object "SingletonRoot", which survives scene changes. A T placed in a
// scene registers itself and moves under the root. Set-up belongs in Init, which has run when Instance first
// returns. Instance needs a running engine (platform::Engine::Current()).
template <typename T>
class SingletonMono : public platform::Component {
 public:
  static constexpr std::string_view RootObjectName = "SingletonRoot";

  static T& Instance() {
    if (T* live = instance_.Get()) {
      return *live;
    }
    platform::GameObject& object = CurrentEngine().CreateObject(SimpleTypeName(typeid(T)));
    object.SetParent(&Root(), true);
    object.template AddComponent<T>();
    T* created = instance_.Get();
    if (created == nullptr) {
      throw std::logic_error("SingletonMono: " + SimpleTypeName(typeid(T)) + " did not register itself");
    }
    return *created;
  }

  static bool HasInstance() { return instance_.IsAlive(); }

  // Looked up by name on every call; made and kept across scene changes when missing.
  static platform::GameObject& Root() {
    platform::Engine& engine = CurrentEngine();
    if (platform::GameObject* root = engine.Find(RootObjectName)) {
      return *root;
    }
    platform::GameObject& root = engine.CreateObject(std::string(RootObjectName));
    root.SetSurvivesSceneChange(true);
    return root;
  }

  // Destroys this component's object at the end of the frame; the next Instance after that makes a new one.
  void Dispose() { GetGameObject().Destroy(); }

  // Drops the instance and destroys its object; for tests.
  static void ResetInstance() {
    if (T* live = instance_.Get()) {
      live->GetGameObject().Destroy();
    }
    instance_ = platform::WeakHandle<T>();
  }

 protected:
  SingletonMono() = default;

  virtual void Init() {}

  void OnCreate() override {
    if (T* live = instance_.Get()) {
      if (live != this) {
        platform::Log::Error("Singleton duplicated class:", SimpleTypeName(typeid(T)));
      }
      return;
    }
    static const bool registered = (SingletonRegistry::AddReset(&SingletonMono::ResetInstance), true);
    (void)registered;
    instance_ = platform::WeakHandle<T>(static_cast<T*>(this));
    GetGameObject().SetParent(&Root(), true);
    Init();
  }

  // Subclasses that override it call this one.
  void OnDestroy() override {
    if (instance_.Key() == static_cast<const void*>(static_cast<T*>(this))) {
      instance_ = platform::WeakHandle<T>();
    }
  }

 private:
  static platform::Engine& CurrentEngine() {
    platform::Engine* engine = platform::Engine::Current();
    if (engine == nullptr) {
      throw std::logic_error("SingletonMono: no engine is running for " + SimpleTypeName(typeid(T)));
    }
    return *engine;
  }

  inline static platform::WeakHandle<T> instance_;
};

}  // namespace escape
