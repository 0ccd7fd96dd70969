/*
 * Shows one guide step when the manager's stage and pass type match its own. The check runs on
 * creation, on Configure and on each guide event, so a node that appears after its stage was
 * posted still shows. A tap passes through Click, which advances the manager, runs the related
 * action if needed, and takes down the overlay and dim.
 */
#include "meta/battlepass/BattlePassGuideNode.h"

#include "framework/CustomButton.h"
#include "framework/ui/LayerContainer.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void BattlePassGuideNode::OnCreate() {
  event_listener_.AddListen(this, &BattlePassGuideNode::OnGuideUpdate);
  MetaViews::SetActive(guide_object_, false);
  UpdateGuide();
}

void BattlePassGuideNode::OnDestroy() {
  event_listener_.Dispose();
  HideDim();
}

void BattlePassGuideNode::Configure(Setup setup) {
  root_ = setup.root;
  guide_object_ = setup.guide_object;
  continue_button_ = setup.continue_button;
  battle_pass_type_ = setup.battle_pass_type;
  guide_type_ = static_cast<int>(setup.guide_type);
  next_guide_type_ = static_cast<int>(setup.next_guide_type);
  SetRelated(setup.related_button, std::move(setup.related_call));
  MetaViews::SetActive(guide_object_, false);
  // Until configured, a node created in code has guide type -1, which matches none of the stages 2
  // to 4, so the check is repeated here.
  UpdateGuide();
}

void BattlePassGuideNode::SetRelated(CustomButton* button, std::function<void()> call) {
  related_button_ = button;
  related_call_ = std::move(call);
}

void BattlePassGuideNode::OnGuideUpdate(const BattlePassGuideUpdateEvent&) {
  UpdateGuide();
}

void BattlePassGuideNode::UpdateGuide() {
  const BattlePassGuideManager& guide = BattlePassGuideManager::Instance();
  if (is_showing_ || !guide.IsGuiding() || guide.BattlePassType() != battle_pass_type_ ||
      static_cast<int>(guide.GuideStage()) != guide_type_) {
    return;
  }
  is_showing_ = true;
  MetaViews::SetActive(guide_object_, true);
  if (root_ != nullptr) {
    platform::Canvas* canvas = root_->GetComponent<platform::Canvas>();
    if (canvas == nullptr) {
      canvas = root_->AddComponent<platform::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    ShowDim();
  }
  if (continue_button_ != nullptr) {
    // Listeners are attached only on showing, so the related button must be set before this step's
    // stage begins. They stay attached afterwards; Click ignores taps while the step is not
    // showing.
    continue_button_->OnClick().AddListener([this](CustomButton&) { Click(true); });
  }
  if (related_button_ != nullptr) {
    related_button_->OnClick().AddListener([this](CustomButton&) { Click(false); });
  }
}

void BattlePassGuideNode::Click(bool is_continue) {
  if (!is_showing_) {
    return;
  }
  const auto next = static_cast<GuidType>(next_guide_type_);
  if (next != GuidType::None) {
    BattlePassGuideManager::Instance().SetGuideStage(battle_pass_type_, next);
  }
  // A tap on the related button already triggers that button's own action, so the call runs only
  // for the continue button, which stands in for it.
  if (is_continue && related_call_) {
    related_call_();
  }
  Finish();
}

void BattlePassGuideNode::Finish() {
  is_showing_ = false;
  if (root_ != nullptr) {
    if (platform::Canvas* canvas = root_->GetComponent<platform::Canvas>()) {
      canvas->SetOverrideSorting(false);
    }
  }
  HideDim();
  MetaViews::SetActive(guide_object_, false);
}

// Needs a non-null root; UpdateGuide checks it. The dim hangs under the screen, not the root, to
// cover the whole screen.
void BattlePassGuideNode::ShowDim() {
  const auto* screen = root_->GetComponentInParent<LayerContainer>();
  if (screen == nullptr) {
    platform::Log::Warning("BattlePassGuideNode: ", root_->Path(), " is on no screen, so nothing is dimmed");
    return;
  }
  platform::GameObject& dim = GetEngine().CreateObject("GuideDim", &screen->GetGameObject());
  dim.AddComponent<platform::RectTransform>()->StretchOverParent();
  auto* canvas = dim.AddComponent<platform::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kDimSortingOrder);
  dim.AddComponent<platform::Image>()->SetColor({0, 0, 0, kDimAlpha});
  dim_ = dim.Handle();
}

// Harmless when no dim was made or it is already gone: the weak handle then gives null.
void BattlePassGuideNode::HideDim() {
  if (platform::GameObject* dim = dim_.Get()) {
    dim->Destroy();
  }
  dim_ = {};
}

}  // namespace escape
