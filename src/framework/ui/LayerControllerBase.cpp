/*
 * Gives a layer's controller its test for usable screens and passes its add and close events to
 * the LayerController set by Attach; until Attach has run, those events are dropped without an
 * error.
 */
#include "framework/ui/LayerControllerBase.h"

#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"

namespace escape {

bool LayerControllerBase::IsLive(const platform::WeakHandle<LayerContainer>& container) {
  const LayerContainer* live = container.Get();
  return live != nullptr && !live->IsDestroying();
}

void LayerControllerBase::RaiseContentAdded(LayerContainer& container) {
  if (controller_ != nullptr) {
    controller_->ContentAddedEvent().Raise(*this, container);
  }
}

void LayerControllerBase::RaiseContentClosed() {
  if (controller_ != nullptr) {
    controller_->ContentClosedEvent().Raise(*this);
  }
}

}  // namespace escape
