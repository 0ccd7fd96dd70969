#pragma once

#include "framework/SafeCallback.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector2.h"

#include <string_view>

namespace platform {
class TemplateInstantiator;
}

namespace escape {

class WaitingDialog;

// What features call to put screens on layers.
class UIManager {
 public:
  struct StructWinScale {
    float X = 1;
    float Y = 1;
    float Min = 1;
    float Max = 1;
  };

  // The screen of a template path on the layer as a T; null, logged, when nothing was loaded. A dialog
  // placed this way shows at once, without its open animation.
  template <typename T>
  static T* AddNode(std::string_view path, int layer);
  // The screen's object; the callback runs once the screen is placed, also when nothing was loaded.
  static platform::GameObject* LoadScene(std::string_view path, int layer,
                                         const SafeCallback<>& callback = {});
  // The loader of built-in templates: the copy goes under the layer's root, named like the template.
  static LayerController::LayerLoader LayerLoader(platform::TemplateInstantiator& instantiator);

  // The waiting dialog on the waiting layer, replacing the one there; see WaitingDialog::Show. It is
  // remembered until it closes by itself (then forgotten before the callback runs), CloseWaitingDialog or the
  // next OpenWaitingDialog. Null when the template cannot be placed.
  static WaitingDialog* OpenWaitingDialog(float destroy_time, float show_time, SafeCallback<> callback = {});
  // Closes the remembered waiting dialog at once; its callback does not run.
  static void CloseWaitingDialog();

  // Copies of a built-in template under a parent, such as the cells of a list: made by the instantiator
  // set here (the start-up's); null, logged, without one or when the template cannot be placed.
  static void SetTemplates(platform::TemplateInstantiator* templates) { templates_ = templates; }
  // Null until set.
  static platform::TemplateInstantiator* Templates() { return templates_; }
  static platform::GameObject* Instantiate(std::string_view path, platform::GameObject& parent);

  // Contents of the pop-up layers 140, 145 and 170; a missing layer counts 0.
  static int GetPopCount();
  // Canvas size and scales against the reference resolution of the canvas scaler on or above the transform.
  static void UpdateBasicValues(platform::Transform& main_canvas);
  // Screen height ÷ width above 1.9.
  static bool IsLongScreen();

  static StructWinScale Scale() { return scale_; }
  static platform::Vector2 CanvasSize() { return canvas_size_; }
  // Forgets the waiting dialog, the templates and the values of UpdateBasicValues; for tests.
  static void Reset();

 private:
  static StructWinScale scale_;
  static platform::Vector2 canvas_size_;
  static platform::WeakHandle<WaitingDialog> waiting_dialog_;
  static platform::TemplateInstantiator* templates_;
};

template <typename T>
T* UIManager::AddNode(std::string_view path, int layer) {
  LayerContainer* container = LayerController::Instance().LoadLayerContainer(layer, path);
  if (container == nullptr) {
    platform::Log::Error("AddNode Error: ", path);
    return nullptr;
  }
  if (T* typed = dynamic_cast<T*>(container)) {
    return typed;
  }
  platform::Log::Error("AddNode Error: ", path, " layer:", layer);
  return container->GetGameObject().GetComponent<T>();
}

}  // namespace escape
