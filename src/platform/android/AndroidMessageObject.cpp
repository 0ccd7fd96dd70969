/*
 * Builds a message object in one step: an engine object, its component and the dispatcher entry
 * that leads messages to it.
 */
#include "platform/android/AndroidMessageObject.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

WeakHandle<AndroidMessageObject> AndroidMessageObject::Create(Engine& engine,
                                                              AndroidMessageDispatcher& dispatcher,
                                                              std::string name,
                                                              std::vector<AndroidMessageHandler> table) {
  GameObject& object = engine.CreateObject(name);
  object.SetSurvivesSceneChange(true);
  auto* component = object.AddComponent<AndroidMessageObject>();
  // The component must exist first, because the dispatcher checks its handle for life. The name is
  // moved only here, after CreateObject has used it.
  dispatcher.Register(std::move(name), component->Handle(), std::move(table));
  return WeakHandle<AndroidMessageObject>(component);
}

}  // namespace platform
