/*
 * Builds the ad screen once in OnCreate, hidden, and then mirrors the ad service every update.
 * OnUpdate reads Showing() and sets the texts and the visibility from it, so the overlay keeps no
 * ad state of its own. The close button only tells the service to close; the screen disappears
 * when a later update finds no ad showing.
 */
#include "platform/android/SimulatedAdOverlay.h"

#include <cmath>

#include "platform/android/SimulatedAdMediation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/SandboxSheetButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelBuilder.h"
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
  // The owner may already have a RectTransform, and a second one must not be added.
  if (owner.GetComponent<RectTransform>() == nullptr) {
    owner.AddComponent<RectTransform>();
  }
  owner.GetComponent<RectTransform>()->StretchOverParent();
  // The screen is a child object, so hiding it leaves the owner that carries this component
  // active.
  overlay_ = &GetEngine().CreateObject("SimulatedAdOverlay", &owner);
  overlay_->AddComponent<RectTransform>()->StretchOverParent();
  Canvas* canvas = overlay_->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  // The opaque cover also catches every touch meant for the game below.
  overlay_->AddComponent<Image>()->SetColor({0.1, 0.1, 0.15, 1});
  GameObject& panel = PanelBuilder::AddChild(GetEngine(), *overlay_, "Panel", 0, 0, 840, 700);
  panel.AddComponent<Image>()->SetColor({0.95, 0.95, 0.95, 1});
  format_ = &PanelBuilder::AddLabel(GetEngine(), panel, "Format", 200, 64);
  countdown_ = &PanelBuilder::AddLabel(GetEngine(), panel, "Countdown", 40, 52);
  GameObject& close = PanelBuilder::AddChild(GetEngine(), panel, "Close", 0, -220, 320, 120);
  close.AddComponent<Image>()->SetColor({0.3, 0.3, 0.3, 1});
  close.AddComponent<SandboxSheetButton>([this] { ads_.CloseEarly(); });
  Label* label = PanelBuilder::AddChild(GetEngine(), close, "Label", 0, 0, 320, 120).AddComponent<Label>();
  label->SetText("Close");
  label->SetFontSize(48);
  label->SetAlignment(TextAlignment::Center);
  // The label is as large as the button and lies over it; if it caught input, touches would not
  // get through to the button.
  label->SetCatchesInput(false);
  overlay_->SetActive(false);
}

bool SimulatedAdOverlay::IsShown() const {
  // Before OnCreate there is no overlay yet, which counts as hidden.
  return overlay_ != nullptr && overlay_->ActiveSelf();
}

void SimulatedAdOverlay::OnUpdate() {
  const auto& showing = ads_.Showing();
  if (showing) {
    format_->SetText(DisplayName(showing->format));
    // Rounded up, so 4.2 seconds left reads "Ends in 5 s" and the text does not show 0 while time
    // remains.
    countdown_->SetText("Ends in " + std::to_string(static_cast<int>(std::ceil(showing->seconds_left))) +
                        " s");
  }
  // Switches only on a change. The texts are set above, so a newly shown overlay does not appear
  // with those of the previous ad.
  if (showing.has_value() != IsShown()) {
    overlay_->SetActive(showing.has_value());
  }
}

}  // namespace platform
