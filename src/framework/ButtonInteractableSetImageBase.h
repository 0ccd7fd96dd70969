#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/ButtonInteractableSetBase.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Image.h"

namespace escape {

// A look that changes an image; its listeners learn when the image has changed.
class ButtonInteractableSetImageBase : public ButtonInteractableSetBase {
 public:
  using LoadCompleted = std::function<void(ButtonInteractableSetImageBase&)>;

  // Null when its object has no image.
  platform::Image* GetGraphic() const { return image_.Get(); }
  void AddLoadCompleted(LoadCompleted listener) { on_load_completed_.push_back(std::move(listener)); }

 protected:
  void SetImage(platform::Image* image) { image_ = platform::WeakHandle<platform::Image>(image); }
  void RaiseLoadCompleted() {
    const std::vector<LoadCompleted> listeners = on_load_completed_;
    for (const LoadCompleted& listener : listeners) {
      listener(*this);
    }
  }

 private:
  platform::WeakHandle<platform::Image> image_;
  std::vector<LoadCompleted> on_load_completed_;
};

}  // namespace escape
