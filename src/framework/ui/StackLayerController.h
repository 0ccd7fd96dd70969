#pragma once

#include "framework/ui/LayerControllerBase.h"
#include "platform/core/WeakHandle.h"

#include <vector>

namespace escape {

// A layer that keeps a pile of screens, bottom first, and shows only the top one. A screen destroyed by
// other means leaves the pile; when it was the top, the screen below is shown again.
class StackLayerController final : public LayerControllerBase {
 public:
  StackLayerController() { content_stack_.reserve(4); }

  void OnNewContent(LayerContainer& container) override;
  void CloseCurrent() override;
  void CloseContent(LayerContainer& container) override;
  void CloseAll() override;
  int ContentCount() const override;
  LayerContainer* CurrentContainer() const override;
  void ForgetDestroyed(LayerContainer& container) override;

 private:
  // Drops screens that are gone; true when the top was among them.
  bool PurgeGone();
  void ShowTop();

  std::vector<platform::WeakHandle<LayerContainer>> content_stack_;
};

}  // namespace escape
