#pragma once

#include "framework/pfx/AbstractPfxManager.h"
#include "framework/pfx/PfxBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

#include <map>
#include <string>

namespace escape::testing {

// An effect manager whose templates are made in code: each path gives an object with a behaviour and an
// alpha group; setting assets come from a table. It counts the objects it made.
class CodePfxManager final : public AbstractPfxManager {
 public:
  void Init(platform::GameObject& ui_parent) { InitInternal(&ui_parent, &ui_parent); }
  void Release() { ReleaseInternal(); }

  std::map<std::string, PfxInfoAsset> assets;
  int made = 0;
  bool recycle = true;

 protected:
  bool CheckRecycleCondition(int) override { return recycle; }
  platform::GameObject* LoadPfx(const std::string& path, platform::GameObject* parent) override {
    if (path == "missing") {
      return nullptr;
    }
    ++made;
    platform::GameObject& object = GetEngine().CreateObject(path, parent);
    object.AddComponent<platform::CanvasGroup>();
    object.AddComponent<PfxBehaviour>();
    return &object;
  }
  std::optional<PfxInfoAsset> LoadInfoAsset(const std::string& path) override {
    const auto found = assets.find(path);
    return found != assets.end() ? std::optional<PfxInfoAsset>(found->second) : std::nullopt;
  }
};

// An engine with a tween manager that it runs, and a UI parent object.
class PfxTestScene {
 public:
  PfxTestScene() : tween_updater(engine, tweens) {
    PfxInfo::ResetIdCounter();
    ui_parent = &engine.CreateObject("EffectUI");
  }

  // Frames of `step` seconds until `seconds` have passed.
  void Run(double seconds, double step = 0.05) {
    for (double left = seconds; left > 1e-9; left -= step) {
      engine.Step(left < step ? left : step);
    }
  }

  platform::TweenManager tweens;
  platform::Engine engine;
  platform::TweenFrameUpdater tween_updater;
  platform::GameObject* ui_parent = nullptr;
};

}  // namespace escape::testing
