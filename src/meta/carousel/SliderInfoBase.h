#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace escape {

// One page of an info pager: whether it has something to show, and its slide in and out.
class SliderInfoBase : public platform::Component {
 public:
  virtual bool IsShow() const = 0;
  virtual void Refresh() = 0;

  // Slides to the local origin in `time` seconds, then calls back.
  void Come(float time, std::function<void()> callback);
  // Slides to local x = -width in `time` seconds, then hides and calls back.
  void Go(float width, float time, std::function<void()> callback);

 protected:
  void OnDestroy() override;
};

}  // namespace escape
