#pragma once

#include "meta/carousel/ActivityShareContent.h"

namespace platform {
class GameObject;
}

namespace escape {

// A page of tiles filled at run time.
class ActivityShareContentDynamic final : public ActivityShareContent {
 public:
  // Appends the tile and moves it under the page's content.
  void AddItem(ActivityShareItemBase& item);

 private:
  friend class CarouselComponentTypes;

  platform::GameObject* content_ = nullptr;
};

}  // namespace escape
