#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

// One prop of a bundle's layout: its icon and count (minutes for unlimited energy).
class StorePropCountItem final : public platform::Component {
 public:
  void SetInfo(int prop_id, int count);

 private:
  friend class StoreComponentTypes;

  platform::Image* icon_img_ = nullptr;
  platform::Label* count_tex_ = nullptr;
};

}  // namespace escape
