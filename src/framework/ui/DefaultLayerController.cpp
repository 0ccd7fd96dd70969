/*
 * Keeps at most one screen on the layer by closing the live one before accepting the next, and
 * raises the added and closed notifications around that.
 */
#include "framework/ui/DefaultLayerController.h"

#include "framework/ui/LayerContainer.h"

namespace escape {

void DefaultLayerController::OnNewContent(LayerContainer& container) {
  if (IsLive(current_)) {
    CloseCurrent();
  }
  current_ = platform::WeakHandle<LayerContainer>(&container);
  RaiseContentAdded(container);
}

void DefaultLayerController::CloseCurrent() {
  if (!IsLive(current_)) {
    current_ = {};
    return;
  }
  LayerContainer* closing = current_.Get();
  // Cleared before OnClose, so code reached from the closing screen already sees an empty layer.
  current_ = {};
  closing->OnClose();
  RaiseContentClosed();
}

void DefaultLayerController::CloseContent(LayerContainer& container) {
  if (current_.Get() == &container) {
    CloseCurrent();
  }
}

void DefaultLayerController::CloseAll() {
  CloseCurrent();
}

int DefaultLayerController::ContentCount() const {
  return IsLive(current_) ? 1 : 0;
}

LayerContainer* DefaultLayerController::CurrentContainer() const {
  return IsLive(current_) ? current_.Get() : nullptr;
}

void DefaultLayerController::ForgetDestroyed(LayerContainer& container) {
  // A screen replaced earlier is destroyed after its successor took the slot; the comparison keeps
  // that late report from clearing the successor.
  if (current_.Key() == &container) {
    current_ = {};
  }
}

}  // namespace escape
