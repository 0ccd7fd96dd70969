#include "platform/android/SimulatedAdOverlay.h"

#include <cmath>

#include "platform/android/SimulatedAdMediation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/SandboxSheetButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

const char* DisplayName(SimulatedAdMediation::Format format) {
  switch (format) {
    case SimulatedAdMediation::Format::Rewarded:
      return "Rewarded ad";
    case SimulatedAdMediation::Format::Interstitial:
      return "Interstitial ad";
    case SimulatedAdMediation::Format::Banner:
      break;
  }
  return "Banner ad";
}

}  // namespace

void SimulatedAdOverlay::OnCreate() {
  GameObject& owner = GetGameObject();
  if (owner.GetComponent<RectTransform>() == nullptr) {
    owner.AddComponent<RectTransform>();
  }
  owner.GetComponent<RectTransform>()->StretchOverParent();
  overlay_ = &GetEngine().CreateObject("SimulatedAdOverlay", &owner);
  overlay_->AddComponent<RectTransform>()->StretchOverParent();
  Canvas* canvas = overlay_->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  // The opaque cover also catches every touch meant for the game below.
  overlay_->AddComponent<Image>()->SetColor({0.1, 0.1, 0.15, 1});
  GameObject& panel = AddChild(*overlay_, "Panel", 0, 0, 840, 700);
  panel.AddComponent<Image>()->SetColor({0.95, 0.95, 0.95, 1});
  format_ = &AddLabel(panel, "Format", 200, 64);
  countdown_ = &AddLabel(panel, "Countdown", 40, 52);
  GameObject& close = AddChild(panel, "Close", 0, -220, 320, 120);
  close.AddComponent<Image>()->SetColor({0.6, 0.6, 0.6, 1});
  close.AddComponent<SandboxSheetButton>([this] { ads_.CloseEarly(); });
  Label* label = AddChild(close, "Label", 0, 0, 320, 120).AddComponent<Label>();
  label->SetText("Close");
  label->SetFontSize(48);
  label->SetAlignment(TextAlignment::Center);
  label->SetCatchesInput(false);
  overlay_->SetActive(false);
}

bool SimulatedAdOverlay::IsShown() const {
  return overlay_ != nullptr && overlay_->ActiveSelf();
}

void SimulatedAdOverlay::OnUpdate() {
  const auto& showing = ads_.Showing();
  if (showing) {
    format_->SetText(DisplayName(showing->format));
    countdown_->SetText("Ends in " + std::to_string(static_cast<int>(std::ceil(showing->seconds_left))) +
                        " s");
  }
  if (showing.has_value() != IsShown()) {
    overlay_->SetActive(showing.has_value());
  }
}

GameObject& SimulatedAdOverlay::AddChild(GameObject& parent, const std::string& name, double x, double y,
                                         double width, double height) {
  GameObject& child = GetEngine().CreateObject(name, &parent);
  RectTransform* rect = child.AddComponent<RectTransform>();
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({x, y});
  return child;
}

Label& SimulatedAdOverlay::AddLabel(GameObject& parent, const std::string& name, double y, double font_size) {
  Label* label = AddChild(parent, name, 0, y, 780, font_size * 1.6).AddComponent<Label>();
  label->SetFontSize(font_size);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor({0, 0, 0, 1});
  label->SetCatchesInput(false);
  return *label;
}

}  // namespace platform
