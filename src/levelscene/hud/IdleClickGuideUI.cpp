/*
 * Places and hides the hint hand, a child of a template instantiated under the HUD. The root and
 * hand are held by weak handles, so each call looks them up again and does nothing once they are
 * gone.
 */
#include "levelscene/hud/IdleClickGuideUI.h"

#include "framework/ui/LayerController.h"
#include "levelscene/hud/HudPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace escape {

// A template without a "Hand" child leaves the handle empty, and ShowHoleClick then returns false.
IdleClickGuideUI::IdleClickGuideUI(platform::GameObject& root) : root_(root.Handle()) {
  if (platform::GameObject* hand = root.FindChild("Hand")) {
    hand_ = hand->Handle();
    hand->SetActive(false);
  }
}

std::unique_ptr<IdleClickGuideUI> IdleClickGuideUI::Create(platform::Transform& parent) {
  platform::GameObject* root =
      LayerController::HasInstance()
          ? LayerController::Instance().InstantiateTemplate(kTemplate, parent.Owner())
          : nullptr;
  if (root == nullptr) {
    platform::Log::Error("IdleClickGuideUI: no template ", kTemplate);
    return nullptr;
  }
  return std::unique_ptr<IdleClickGuideUI>(new IdleClickGuideUI(*root));
}

bool IdleClickGuideUI::ShowHoleClick(int hole_id) {
  platform::GameObject* hand = hand_.Get();
  if (hand == nullptr) {
    return false;
  }
  if (hole_id < 0) {
    hand->SetActive(false);
    return false;
  }
  const std::optional<platform::Vector3> position = HudPlacement::ClickableContentUIPos(hole_id);
  // False here does not mean hidden: a hand shown earlier stays where it was.
  if (!position) {
    return false;
  }
  HudPlacement::ShowAt(*hand, *position);
  return true;
}

bool IdleClickGuideUI::IsHandShown() const {
  const platform::GameObject* hand = hand_.Get();
  return hand != nullptr && hand->ActiveSelf();
}

// Clearing both handles makes later calls find no hand.
void IdleClickGuideUI::Release() {
  if (platform::GameObject* root = root_.Get()) {
    root->Destroy();
  }
  root_ = {};
  hand_ = {};
}

}  // namespace escape
