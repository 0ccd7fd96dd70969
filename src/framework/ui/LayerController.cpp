/*
 * Owns the numbered layers and puts screens on them. Each layer is a child object with its own
 * sorted canvas, paired with a controller that decides what happens to the screens already there.
 * Loading a path ensures the layer exists, asks the loaders for an object, then attaches its
 * container and hands it to that controller. Layers are created on first use, so callers need not
 * set them up beforehand.
 */
#include "framework/ui/LayerController.h"

#include "framework/ui/DefaultLayerController.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/UILayerEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/system/BlankText.h"

#include <typeinfo>
#include <utility>

namespace escape {

void LayerController::AddLayerLoader(LayerLoader loader) {
  // Order of adding matters: loaders are asked in turn and the first to return an object wins.
  loaders_.push_back(std::move(loader));
}

LayerController::LayerInfo& LayerController::CreateLayer(int layer,
                                                         std::unique_ptr<LayerControllerBase> controller) {
  return CreateLayer(layer, "", std::move(controller));
}

LayerController::LayerInfo& LayerController::CreateLayer(int layer, std::string_view name,
                                                         std::unique_ptr<LayerControllerBase> controller) {
  // Creating the same number twice returns the first layer; the new name and controller are
  // dropped.
  if (const auto existing = content_layers_.find(layer); existing != content_layers_.end()) {
    // A layer made on demand before its planned creation keeps its controller; say so, since the layer then
    // behaves unlike what was asked for.
    if (controller != nullptr && typeid(*controller) != typeid(*existing->second.Controller)) {
      platform::Log::Warning("LayerController: layer ", layer,
                             " already exists with another kind of controller");
    }
    return existing->second;
  }
  const std::string object_name = "Layer:" + std::to_string(layer) + "(" +
                                  (platform::IsBlank(name) ? std::string("*") : std::string(name)) + ")";
  platform::GameObject& object = GetEngine().CreateObject(object_name, &GetGameObject());
  object.SetRenderLayer("UI");
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->StretchOverParent();
  // Sorted at once, not from the end of the frame: a screen on a new layer, such as the waiting dialog's
  // mask, must take taps from the very next input.
  auto* canvas = object.AddComponent<platform::Canvas>();
  canvas->SetOverrideSorting(true);
  // The layer number doubles as the sorting order, so a screen on layer 20 draws over one on layer
  // 10.
  canvas->SetSortingOrder(layer);
  if (controller == nullptr) {
    // Callers that pass no controller, GetLayerInfo among them, get a layer that holds one screen
    // at a time.
    controller = std::make_unique<DefaultLayerController>();
  }
  // The controller learns its owner and number before the layer enters the map, so a lookup does
  // not find it unattached.
  controller->Attach(*this, layer);
  LayerInfo& info = content_layers_[layer];
  info.Root = platform::WeakHandle<platform::RectTransform>(rect);
  info.Controller = std::move(controller);
  return info;
}

LayerController::LayerInfo& LayerController::GetLayerInfo(int layer_index) {
  if (const auto existing = content_layers_.find(layer_index); existing != content_layers_.end()) {
    return existing->second;
  }
  return CreateLayer(layer_index, nullptr);
}

// Unlike GetLayerInfo this does not create a missing layer but returns null, so screens can ask
// while closing or being destroyed without bringing a layer into being.
LayerControllerBase* LayerController::GetLayerController(int layer_index) const {
  const auto found = content_layers_.find(layer_index);
  return found != content_layers_.end() ? found->second.Controller.get() : nullptr;
}

// Returns null when no loader supplies the path. TipLayer is created if it does not exist yet,
// even then.
platform::GameObject* LayerController::InstantiateTemplate(std::string_view path,
                                                           platform::GameObject& parent) {
  // Any layer serves: the loaders only need a root to make the copy under.
  LayerInfo& info = GetLayerInfo(TipLayer);
  for (const LayerLoader& loader : loaders_) {
    if (platform::GameObject* object = loader(path, info)) {
      // The loader was given the tip layer as its root, so the copy has to be moved to the parent
      // the caller wants.
      object->SetParent(&parent, false);
      return object;
    }
  }
  return nullptr;
}

LayerContainer* LayerController::LoadLayerContainer(int layer, std::string_view path) {
  // The layer is created before loading, because loaders receive its info; it remains, empty, if
  // loading fails.
  LayerInfo& info = GetLayerInfo(layer);
  platform::GameObject* object = nullptr;
  for (const LayerLoader& loader : loaders_) {
    if ((object = loader(path, info)) != nullptr) {
      break;
    }
  }
  if (object == nullptr) {
    return nullptr;
  }
  auto* container = object->GetComponent<LayerContainer>();
  if (container == nullptr) {
    platform::Log::Warning("LayerController: '", path, "' has no LayerContainer");
    // The loader has already made the object; without a container no controller would ever close
    // it, so it is destroyed here.
    object->Destroy();
    return nullptr;
  }
  return LoadLayerContainer(layer, *container);
}

LayerContainer* LayerController::LoadLayerContainer(int layer, LayerContainer& container) {
  LayerInfo& info = GetLayerInfo(layer);
  // A container the loader already placed under this root is not attached again; one passed in
  // from elsewhere is moved here.
  if (platform::RectTransform* root = info.Root.Get();
      root != nullptr && container.GetGameObject().Parent() != &root->GetGameObject()) {
    container.GetGameObject().SetParent(&root->GetGameObject(), false);
  }
  // Must precede OnNewContent: the container finds its controller by this number, so a Close
  // triggered from there would otherwise look on layer 0.
  container.SetLayer(layer);
  info.Controller->OnNewContent(container);
  return &container;
}

// Switches the layer's whole object on or off and leaves its screens with their controller; an
// unknown layer is ignored and not created.
void LayerController::SetLayerVisible(int layer_index, bool on) {
  const auto found = content_layers_.find(layer_index);
  if (found == content_layers_.end()) {
    return;
  }
  if (platform::RectTransform* root = found->second.Root.Get()) {
    root->GetGameObject().SetActive(on);
  }
}

bool LayerController::IsLayerVisible(int layer_index) const {
  const auto found = content_layers_.find(layer_index);
  if (found == content_layers_.end()) {
    return false;
  }
  const platform::RectTransform* root = found->second.Root.Get();
  // An active layer without screens counts as not visible, and so does one with a screen whose
  // root is switched off.
  return root != nullptr && root->GetGameObject().ActiveSelf() &&
         found->second.Controller->ContentCount() > 0;
}

void LayerController::OnStart() {
  platform::GameObject& object = GetGameObject();
  // Detached from its parent first, so that the parent's destruction with a scene does not take
  // the layers along.
  object.SetParent(nullptr, true);
  object.SetSurvivesSceneChange(true);
  object.SetName("LayerManager");
  root_canvas_ = platform::WeakHandle<platform::Canvas>(object.GetComponent<platform::Canvas>());
}

void LayerController::OnDestroy() {
  // Screens destroyed with the layers must find no controller to report to.
  content_layers_.clear();
  SingletonMono<LayerController>::OnDestroy();
}

}  // namespace escape
