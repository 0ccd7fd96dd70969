#pragma once

#include <string>
#include <vector>

#include "BootScene.h"
#include "TestFixtures.h"
#include "framework/CustomButton.h"
#include "meta/home/HomeTrack.h"
#include "platform/core/GameObject.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/HomeScreenSeams.h"
#include "startup/home/HomeShell.h"

namespace escape::testing {

// The game booted from the built packages with the real home shell and no level: a new player goes home.
// Analytics events are recorded as "event key=value".
class HomeScene : public BootScene {
 public:
  HomeScene() {
    HomeTrack::SetSink([this](const std::string& event, const std::string& key, const std::string& value) {
      events.push_back(event + " " + key + "=" + value);
    });
  }
  ~HomeScene() {
    HomeTrack::SetSink(nullptr);
    HomeScreenSeams::SetStaminaBuy(nullptr);
  }

  // Boots and runs until the home page's first start chain has completed; false past the limit.
  bool BootHome() {
    Boot({}, &shell, false);
    return RunUntil(
               [] {
                 return AppMainScene::Instance() != nullptr &&
                        AppMainScene::Instance()->ContentGo() != nullptr;
               },
               400) > 0;
  }
  AppMainScene& Shell() const { return Required(AppMainScene::Instance()); }
  platform::GameObject& Page() const { return Required(Shell().ContentGo()); }
  platform::GameObject& PageChild(const std::string& path) const { return Required(Page().FindChild(path)); }
  template <typename T>
  T& PageComponent(const std::string& path) const {
    return Required(PageChild(path).GetComponent<T>());
  }
  void Run(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 1.0 / 60.0) {
      engine.Step(1.0 / 60.0);
    }
  }
  // A tap on a button: a click while it is interactable, an un-click while it is not.
  static void Tap(CustomButton& button) {
    if (button.Interactable()) {
      button.ClickSelf();
    } else {
      button.UnClickSelf();
    }
  }

  HomeShell shell;
  std::vector<std::string> events;
};

}  // namespace escape::testing
