/*
 * Logs an error with the last three names of the placeholder's place in the object tree, so it can
 * be found.
 */
#include "meta/carousel/ActivityShareItemTemp.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void ActivityShareItemTemp::Refresh() {
  const platform::GameObject& self = GetGameObject();
  const platform::GameObject* parent = self.Parent();
  const platform::GameObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  // A missing ancestor leaves an empty name but keeps its slash: a tile without a parent gives
  // "//Tile".
  const std::string path = (grandparent != nullptr ? grandparent->Name() : std::string()) + "/" +
                           (parent != nullptr ? parent->Name() : std::string()) + "/" + self.Name();
  platform::Log::Error("临时代码，请替换 ：", path);
}

}  // namespace escape
