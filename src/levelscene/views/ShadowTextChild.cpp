/*
 * Copies the parent label's text once at start, then follows it through the notice sent on a text
 * change. OnDestroy ends the subscription, whose callback uses this object.
 */
#include "levelscene/views/ShadowTextChild.h"

#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void ShadowTextChild::OnStart() {
  platform::GameObject* parent = GetGameObject().Parent();
  _parent = parent != nullptr ? parent->GetComponent<EscapeWorldLabel>() : nullptr;
  _self = GetGameObject().GetComponent<EscapeWorldLabel>();
  if (_parent == nullptr || _self == nullptr) {
    platform::Log::Error("ShadowTextChild: '", GetGameObject().Name(), "' or its parent has no label");
    return;
  }
  _self->SetShadow(true);
  _self->SetText(_parent->Text());
  subscription_ = EscapeWorldLabel::SubscribeTextChanged([this](const EscapeWorldLabel& changed) {
    // The subscription is not tied to one label, so other labels' changes are filtered out here.
    if (&changed == _parent) {
      _self->SetText(changed.Text());
    }
  });
}

void ShadowTextChild::OnDestroy() {
  // Zero means that OnStart found a label missing and did not subscribe.
  if (subscription_ != 0) {
    EscapeWorldLabel::UnsubscribeTextChanged(subscription_);
  }
}

}  // namespace escape
