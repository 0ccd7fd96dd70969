#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Label;
class SkeletonAnimation;
}  // namespace platform

namespace escape {

// One upcoming level in the start panel's row: its number and icon, or, first in the row, its coloured
// skin animation; with its difficulty marks.
class ItemLevelNode final : public platform::Component {
 public:
  static constexpr std::array<const char*, 8> kSkeletonSkinNames = {"blue",   "pink",   "green", "white",
                                                                    "orange", "purple", "red",   "yellow"};
  static constexpr float kSkeletonShowDelay = 0.01f;

  void Show(int level, int index);

 private:
  friend class HomeShellComponentTypes;

  std::vector<std::string> sprites_;
  platform::SkeletonAnimation* skeleton_ = nullptr;
  platform::Image* icon_ = nullptr;
  platform::Label* level_text_ = nullptr;
  platform::GameObject* hard_icon_ = nullptr;
  platform::GameObject* super_hard_icon_ = nullptr;
};

}  // namespace escape
