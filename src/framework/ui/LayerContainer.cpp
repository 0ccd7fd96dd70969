/*
 * Links a screen to its layer's controller in both directions: Close asks the controller, which
 * answers through OnClose, and destruction reports back so that the controller drops its
 * reference.
 */
#include "framework/ui/LayerContainer.h"

#include "framework/ui/LayerController.h"
#include "framework/ui/LayerControllerBase.h"
#include "platform/core/GameObject.h"

namespace escape {

void LayerContainer::OnShown() {
  GetGameObject().SetActive(true);
}

void LayerContainer::OnHide() {
  GetGameObject().SetActive(false);
}

void LayerContainer::OnClose() {
  GetGameObject().Destroy();
}

void LayerContainer::Close() {
  LayerControllerBase* controller =
      LayerController::HasInstance() ? LayerController::Instance().GetLayerController(layer_) : nullptr;
  if (controller == nullptr) {
    OnClose();
    return;
  }
  controller->CloseContent(*this);
}

void LayerContainer::OnDestroy() {
  // Checked before Instance is used, because at shutdown the layer controller can be gone before
  // its screens.
  if (!LayerController::HasInstance()) {
    return;
  }
  if (LayerControllerBase* controller = LayerController::Instance().GetLayerController(layer_)) {
    controller->ForgetDestroyed(*this);
  }
}

}  // namespace escape
