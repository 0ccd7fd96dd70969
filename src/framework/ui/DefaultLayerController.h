#pragma once

#include "framework/ui/LayerControllerBase.h"
#include "platform/core/WeakHandle.h"

namespace escape {

// A layer of one screen: a new one closes the current one first.
class DefaultLayerController final : public LayerControllerBase {
 public:
  void OnNewContent(LayerContainer& container) override;
  void CloseCurrent() override;
  void CloseContent(LayerContainer& container) override;
  void CloseAll() override;
  int ContentCount() const override;
  LayerContainer* CurrentContainer() const override;
  void ForgetDestroyed(LayerContainer& container) override;

 private:
  platform::WeakHandle<LayerContainer> current_;
};

}  // namespace escape
