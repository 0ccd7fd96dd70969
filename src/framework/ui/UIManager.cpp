/*
 * Static entry points that put screens on layers, copy templates under a parent and measure the
 * canvas. Screen requests go to LayerController, whose registered loaders, such as the one
 * LayerLoader returns, make the objects. The state is shared by all callers: Instantiate needs
 * SetTemplates first, and Scale returns 1 throughout until UpdateBasicValues has found a canvas
 * scaler.
 */
#include "framework/ui/UIManager.h"

#include "framework/ExtendAction.h"
#include "framework/ui/LayerControllerBase.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/WaitingDialog.h"
#include "platform/core/Engine.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace escape {

UIManager::StructWinScale UIManager::scale_;
platform::Vector2 UIManager::canvas_size_;
platform::WeakHandle<WaitingDialog> UIManager::waiting_dialog_;
platform::TemplateInstantiator* UIManager::templates_ = nullptr;

platform::GameObject* UIManager::LoadScene(std::string_view path, int layer, const SafeCallback<>& callback) {
  LayerContainer* container = LayerController::Instance().LoadLayerContainer(layer, path);
  // Runs before the return, so the callback cannot rely on the caller having the object yet.
  if (!callback.IsEmpty()) {
    ExtendAction::InvokeSafe(callback);
  }
  return container != nullptr ? &container->GetGameObject() : nullptr;
}

LayerController::LayerLoader UIManager::LayerLoader(platform::TemplateInstantiator& instantiator) {
  // The instantiator is captured by reference and must outlive the loader.
  return [&instantiator](std::string_view path, LayerController::LayerInfo& layer) -> platform::GameObject* {
    platform::RectTransform* root = layer.Root.Get();
    return root != nullptr ? instantiator.Instantiate(path, &root->GetGameObject()) : nullptr;
  };
}

platform::GameObject* UIManager::Instantiate(std::string_view path, platform::GameObject& parent) {
  platform::GameObject* copy = templates_ != nullptr ? templates_->Instantiate(path, &parent) : nullptr;
  if (copy == nullptr) {
    platform::Log::Error("UIManager.Instantiate: template \"", path, "\" cannot be placed");
  }
  return copy;
}

WaitingDialog* UIManager::OpenWaitingDialog(float destroy_time, float show_time, SafeCallback<> callback) {
  LayerContainer* container =
      LayerController::Instance().LoadLayerContainer(WaitingLayer, WaitingDialog::kTemplatePath);
  // The cast gives null both for a failed load and for a screen of another type, so one check
  // covers both.
  auto* dialog = dynamic_cast<WaitingDialog*>(container);
  if (dialog == nullptr) {
    platform::Log::Error("OpenWaitingDialog Error: ", WaitingDialog::kTemplatePath);
    return nullptr;
  }
  waiting_dialog_ = platform::WeakHandle<WaitingDialog>(dialog);
  // The callback compares against its own copy, since the static handle may name a newer dialog by
  // then.
  const platform::WeakHandle<WaitingDialog> opened = waiting_dialog_;
  dialog->Show(destroy_time, show_time, [opened, callback = std::move(callback)] {
    // A replacement opened meanwhile stays remembered.
    if (waiting_dialog_ == opened) {
      // Cleared before the callback: if that opens a new waiting dialog, clearing afterwards would
      // forget the new one.
      waiting_dialog_ = {};
    }
    if (!callback.IsEmpty()) {
      ExtendAction::InvokeSafe(callback);
    }
  });
  return dialog;
}

void UIManager::CloseWaitingDialog() {
  if (WaitingDialog* dialog = waiting_dialog_.Get()) {
    static_cast<LayerContainer*>(dialog)->Close();
  }
  waiting_dialog_ = {};
}

int UIManager::GetPopCount() {
  if (!LayerController::HasInstance()) {
    return 0;
  }
  int count = 0;
  for (const int layer : {PopupLayer, PopupLayer2, GuideLayer}) {
    // GetLayerController never creates a layer, so counting has no side effects. Two screens on
    // 140, no layer 145 and one screen on 170 give 3.
    if (const LayerControllerBase* controller = LayerController::Instance().GetLayerController(layer)) {
      count += controller->ContentCount();
    }
  }
  return count;
}

void UIManager::UpdateBasicValues(platform::Transform& main_canvas) {
  const auto* rect = main_canvas.Owner().GetComponent<platform::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  // Stored before the scaler is looked up, so the size is updated even when the scales are not.
  canvas_size_ = rect->Size();
  const auto* scaler = main_canvas.Owner().GetComponentInParent<platform::CanvasScaler>();
  if (scaler == nullptr) {
    platform::Log::Warning("UIManager.UpdateBasicValues: no canvas scaler on or above '",
                           main_canvas.Owner().Path(), "'; the scales stay as they were");
    return;
  }
  const platform::Vector2 reference = scaler->ReferenceResolution();
  // A 1080 by 2400 canvas with a 1080 by 1920 reference gives X 1 and Y 1.25, hence Min 1 and Max
  // 1.25.
  scale_.X = static_cast<float>(canvas_size_.x / reference.x);
  scale_.Y = static_cast<float>(canvas_size_.y / reference.y);
  scale_.Min = std::min(scale_.X, scale_.Y);
  scale_.Max = std::max(scale_.X, scale_.Y);
}

bool UIManager::IsLongScreen() {
  const platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || engine->GetDevice().ScreenWidth() <= 0) {
    return false;
  }
  const platform::Device& device = engine->GetDevice();
  // The casts avoid integer division: 2400 by 1080 gives about 2.22 and is long, 1920 by 1080
  // gives about 1.78 and is not. A width of zero was turned away above.
  return static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth()) > 1.9f;
}

void UIManager::Reset() {
  scale_ = StructWinScale();
  waiting_dialog_ = {};
  templates_ = nullptr;
  canvas_size_ = {};
}

}  // namespace escape
