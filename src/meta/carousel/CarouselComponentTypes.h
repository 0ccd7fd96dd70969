#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the info pager's pages, tiles and the level-top tip under their class names.
class CarouselComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
