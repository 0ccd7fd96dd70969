/*
 * Opens and closes the home shell through AppMainScene's weak instance handle, and turns what the
 * shell shows into JSON. HomeShell adds no fields: each call looks the scene up again. Report goes
 * from the scene to its current page and searches that page for components. A key is left out when
 * its component is missing, while a component without a label gives a null value.
 */
#include "startup/home/HomeShell.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/LevelStartButton.h"
#include "startup/home/PropMoney.h"
#include "startup/home/PropStamina.h"
#include "startup/home/SceneMainContent.h"
#include "startup/home/SceneMainSideButtonChild.h"

namespace escape {
namespace {

nlohmann::ordered_json WindowRect(const platform::GameObject& object) {
  const auto* rect = object.GetComponent<platform::RectTransform>();
  if (rect == nullptr) {
    return nullptr;
  }
  const platform::Rect screen = platform::RectMask::ScreenBounds(*rect);
  const double height = object.GetEngine().GetDevice().ScreenHeight();
  // The y axis is flipped from a bottom-left to a top-left origin: on a screen 1920 high, a
  // rectangle at y 100 with height 200 gets y 1620.
  return {{"x", screen.x},
          {"y", height - screen.y - screen.height},
          {"width", screen.width},
          {"height", screen.height}};
}

// The text of the first label at or below the object; null without one.
nlohmann::ordered_json TextBelow(const platform::GameObject& object, const char* child) {
  // A null child name means the object itself; a name that is not found ends in a null value, not
  // in a search of the whole object.
  const platform::GameObject* holder = child != nullptr ? object.FindChild(child) : &object;
  const auto* label = holder != nullptr ? holder->GetComponentInChildren<platform::Label>() : nullptr;
  return label != nullptr ? nlohmann::ordered_json(label->Text()) : nlohmann::ordered_json(nullptr);
}

// The side columns' entrances that show now, by type name, in registration order.
nlohmann::ordered_json SideEntrances(const SceneMainContent& content) {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (IMainSceneEntrance* entrance : content.Entrances()) {
    // An entrance can want to show while its column or page is inactive, so both its own state and
    // that of its hierarchy are asked.
    if (entrance->Root().GetComponent<SceneMainSideButtonChild>() != nullptr &&
        entrance->Root().ActiveInHierarchy() && SceneMainContent::EntranceIsShow(*entrance)) {
      names.push_back(MainSceneEntranceTypeName(entrance->EntranceType()));
    }
  }
  return names;
}

}  // namespace

void HomeShell::Create() {
  if (AppMainScene::Instance() == nullptr) {
    AppMainScene::Create();
  }
}

void HomeShell::Close() {
  if (AppMainScene* scene = AppMainScene::Instance()) {
    scene->Close();
  }
}

bool HomeShell::IsOpen() const {
  // The handle can still give a scene that is being destroyed; that one already counts as closed,
  // here and in Report.
  const AppMainScene* scene = AppMainScene::Instance();
  return scene != nullptr && !scene->IsDestroying();
}

nlohmann::ordered_json HomeShell::Report() {
  const AppMainScene* scene = AppMainScene::Instance();
  if (scene == nullptr || scene->IsDestroying()) {
    return {{"open", false}};
  }
  nlohmann::ordered_json report{{"open", true}, {"tab", scene->CurContentIndex()}};
  const platform::GameObject* page = scene->ContentGo();
  // Without a current page the report ends with just "open" and "tab".
  if (page == nullptr) {
    return report;
  }
  report["page"] = page->Name();
  if (const auto* button = page->GetComponentInChildren<LevelStartButton>()) {
    report["start_button"] = {{"text", TextBelow(button->GetGameObject(), nullptr)},
                              {"rect", WindowRect(button->GetGameObject())}};
  }
  if (const auto* money = page->GetComponentInChildren<PropMoney>()) {
    report["coins"] = TextBelow(money->GetGameObject(), nullptr);
  }
  if (const auto* energy = page->GetComponentInChildren<PropStamina>()) {
    report["energy"] = TextBelow(energy->GetGameObject(), "Count");
    report["energy_countdown"] = TextBelow(energy->GetGameObject(), "Countdown");
  }
  if (const auto* content = page->GetComponentInChildren<SceneMainContent>()) {
    report["entrances"] = SideEntrances(*content);
  }
  return report;
}

}  // namespace escape
