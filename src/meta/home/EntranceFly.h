#pragma once

#include "platform/task/Task.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace escape {

class ISceneMainContent;

// Flies a gain onto an entrance with the home page's right-side effect, at scale 1.5, and ends when the gain
// lands; without an effect the task waits 1.5 s (scaled) instead.
platform::Task FlyGainOnto(ISceneMainContent* content, platform::GameObject& entrance,
                           const platform::Image* icon, int number);

}  // namespace escape
