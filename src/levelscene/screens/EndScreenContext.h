#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/StackLayerController.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

class EndScreenTrack;
class GameFailUI;
class GameShopUI;
class IEndScreenAds;
class FailBannerControl;
class IEndScreenExits;

// What the end screens work with, owned by EscapeEndScreens; ads and exits are never null. The seams may be
// empty.
struct EndScreenContext {
  EscapeSceneResLoader& Loader;
  EndScreenTrack& Track;
  IEndScreenAds* Ads;
  IEndScreenExits* Exits;
  // Fills the coin shop with the store page (the store panel's isMoneyEnough is passed on); empty: the shop
  // stays empty.
  std::function<void(GameShopUI&, bool)> OpenStorePage;
  // Starts the fail dialog's offer banners, which call GameFailUI::ReviveByOffer, and answers their carousel
  // (null when none could be made); empty: none.
  std::function<FailBannerControl*(GameFailUI&)> OpenFailBanners;

  // The screen of a template made with the level scene's components, placed on the layer; null, logged, when
  // it cannot be made. A layer made here piles its screens, so that one opened over another comes back.
  template <typename T>
  T* Place(std::string_view path, int layer) const {
    platform::GameObject* object = Loader.Instantiate(path, nullptr);
    T* screen = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (screen == nullptr) {
      platform::Log::Error("end screens: no screen from the template ", path);
      if (object != nullptr) {
        object->Destroy();
      }
      return nullptr;
    }
    LayerController& layers = LayerController::Instance();
    if (layers.GetLayerController(layer) == nullptr) {
      layers.CreateLayer(layer, std::make_unique<StackLayerController>());
    }
    layers.LoadLayerContainer(layer, *screen);
    return screen;
  }
};

}  // namespace escape
