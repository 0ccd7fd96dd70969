#pragma once

#include "framework/FrameworkComponentTypes.h"
#include "framework/SingletonRegistry.h"
#include "framework/TimerManager.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace escape::testing {

using Journal = std::vector<std::string>;

// The object behind a pointer that the test expects to be there.
template <typename T>
T& Live(T* pointer) {
  if (pointer == nullptr) {
    throw std::logic_error("expected a live object");
  }
  return *pointer;
}

// Where a finger taps the UI object: the middle of its rectangle on the screen.
inline platform::Vector2 CentreOf(const platform::GameObject& object) {
  const auto corners = Live(object.GetComponent<platform::RectTransform>()).WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A screen that writes what its layer does with it into a journal.
class RecordingContainer : public LayerContainer {
 public:
  void Watch(Journal& journal, std::string name) {
    journal_ = &journal;
    name_ = std::move(name);
  }
  void OnShown() override {
    Note("shown");
    LayerContainer::OnShown();
  }
  void OnHide() override {
    Note("hidden");
    LayerContainer::OnHide();
  }
  void OnClose() override {
    Note("closed");
    LayerContainer::OnClose();
  }

 private:
  void Note(const char* what) {
    if (journal_ != nullptr) {
      journal_->push_back(name_ + " " + what);
    }
  }

  Journal* journal_ = nullptr;
  std::string name_;
};

// A 1080 x 1920 portrait phone with the UI root (canvas, scaler at the reference resolution and the layer
// controller), the shipped templates and then the test templates, a tween manager run by the engine and the
// single pointer.
class ScreenTestScene {
 public:
  ScreenTestScene()
      : resources(std::string(ESCAPE_CONTENT_DIR) + "/resources"),
        fixture_resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources"),
        instantiator(engine, resources, registry),
        fixture_instantiator(engine, fixture_resources, registry),
        tween_updater(engine, tweens),
        pointer(engine) {
    engine.GetDevice().SetScreenSize(1080, 1920);
    FrameworkComponentTypes::Register(registry);
    ScreenComponentTypes::Register(registry);
    platform::GameObject& root = engine.CreateObject("UIRoot");
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<platform::Canvas>();
    root.AddComponent<platform::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    layers = root.AddComponent<LayerController>();
    layers->AddLayerLoader(UIManager::LayerLoader(instantiator));
    layers->AddLayerLoader(UIManager::LayerLoader(fixture_instantiator));
    TimerManager::ResetIdCounter();
    UIManager::Reset();
  }
  // The screens reach process-wide managers (the localisation among them); the next test starts afresh.
  ~ScreenTestScene() {
    UIManager::Reset();
    SingletonRegistry::ResetAll();
  }

  // A screen made in code and placed on the layer.
  template <typename T = RecordingContainer>
  T& Place(int layer, const std::string& name) {
    platform::GameObject& object = engine.CreateObject(name);
    object.AddComponent<platform::RectTransform>();
    T* container = object.AddComponent<T>();
    layers->LoadLayerContainer(layer, *container);
    return *container;
  }

  void Tap(platform::Vector2 point) {
    pointer.Enqueue(platform::PointerEventKind::Down, point);
    pointer.Enqueue(platform::PointerEventKind::Up, point);
    engine.Step(0.0);
  }

  // Frames of `step` seconds until `seconds` have passed.
  void Run(double seconds, double step = 0.05) {
    for (double left = seconds; left > 1e-9; left -= step) {
      engine.Step(left < step ? left : step);
    }
  }

  // Outlives the engine, whose last destruction hooks still kill tweens.
  platform::TweenManager tweens;
  platform::Engine engine;
  platform::Resources resources;
  platform::Resources fixture_resources;
  platform::ComponentRegistry registry;
  platform::TemplateInstantiator instantiator;
  platform::TemplateInstantiator fixture_instantiator;
  platform::TweenFrameUpdater tween_updater;
  platform::PointerInput pointer;
  LayerController* layers = nullptr;
};

}  // namespace escape::testing
