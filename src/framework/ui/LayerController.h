#pragma once

#include "framework/SingletonMono.h"
#include "framework/ui/LayerControllerBase.h"
#include "framework/ui/Notification.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

class LayerContainer;

// Owns the numbered layers and makes screens from templates through the registered loaders. Meant for the
// UI root canvas object of the first scene (with the canvas scaler); when it starts it leaves its parent,
// survives scene changes and is named "LayerManager".
class LayerController final : public SingletonMono<LayerController> {
 public:
  struct LayerInfo {
    platform::WeakHandle<platform::RectTransform> Root;
    std::unique_ptr<LayerControllerBase> Controller;
  };
  // A new scene object under the layer's root for a template path, or null when the path is not its own.
  using LayerLoader = std::function<platform::GameObject*(std::string_view path, LayerInfo& layer)>;

  void AddLayerLoader(LayerLoader loader);

  // A full-screen canvas drawn and hit-tested in the order of its number. An existing layer is returned
  // unchanged; a null controller means a DefaultLayerController.
  LayerInfo& CreateLayer(int layer, std::unique_ptr<LayerControllerBase> controller);
  LayerInfo& CreateLayer(int layer, std::string_view name, std::unique_ptr<LayerControllerBase> controller);
  // Made with a DefaultLayerController when missing.
  LayerInfo& GetLayerInfo(int layer_index);
  // Null when the layer does not exist; never makes one.
  LayerControllerBase* GetLayerController(int layer_index) const;

  // A screen from a template path placed on the layer (made when missing, also when the load fails); null
  // when no loader makes it or the object carries no LayerContainer.
  LayerContainer* LoadLayerContainer(int layer, std::string_view path);
  // A template made by the loaders and placed under parent (local placement kept), for screens that show a
  // template inside themselves; null when no loader makes it.
  platform::GameObject* InstantiateTemplate(std::string_view path, platform::GameObject& parent);
  // Puts an existing screen on the layer, moving it under the layer's root (keeping its local placement).
  LayerContainer* LoadLayerContainer(int layer, LayerContainer& container);

  void SetLayerVisible(int layer_index, bool on);
  // The layer exists, its root is active and it holds a screen.
  bool IsLayerVisible(int layer_index) const;

  // Null before it starts or when its object has no canvas.
  platform::Canvas* RootCanvas() const { return root_canvas_.Get(); }

  Notification<LayerControllerBase&, LayerContainer&>& ContentAddedEvent() { return content_added_event_; }
  Notification<LayerControllerBase&>& ContentClosedEvent() { return content_closed_event_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::map<int, LayerInfo> content_layers_;
  platform::WeakHandle<platform::Canvas> root_canvas_;
  std::vector<LayerLoader> loaders_;
  Notification<LayerControllerBase&, LayerContainer&> content_added_event_;
  Notification<LayerControllerBase&> content_closed_event_;
};

}  // namespace escape
