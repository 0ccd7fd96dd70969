/*
 * Null-tolerant helpers for changing views, plus a label countdown built on tweens and a check on
 * resource paths. The countdown relies on KillTweens at both ends, so a label has one counter at a
 * time.
 */
#include "meta/ui/MetaViews.h"

#include <string>

#include "framework/ExtendTween.h"
#include "framework/MultilingualExtend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTarget.h"
#include "platform/ui/Label.h"

namespace escape::MetaViews {

void SetActive(platform::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

void SetActive(platform::Component* component, bool active) {
  if (component != nullptr) {
    component->GetGameObject().SetActive(active);
  }
}

void SetText(platform::Label* label, std::string_view text) {
  if (label != nullptr) {
    label->SetText(std::string(text));
  }
}

void KillTweens(platform::Component* component) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (component != nullptr && tweens != nullptr) {
    tweens->KillTarget(platform::TweenTarget::Of(*component).Identity());
  }
}

// The test is on characters, not path segments: "Prefabs/Box" passes, while "a..b" is refused
// along with "../a", and so is an empty path.
bool IsContentPath(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
         path.find('\\') == std::string_view::npos && path.find(':') == std::string_view::npos;
}

void StartCountdown(platform::Label* label, std::int64_t seconds) {
  if (label == nullptr) {
    return;
  }
  // An older countdown must stop first, or it would go on writing over the new text.
  KillTweens(label);
  if (seconds <= 0) {
    MultilingualExtend::SetLanguageByKey(*label, kTimeOverKey);
    return;
  }
  // The lambda holds a raw label pointer, so the callback is tied to the label's handle.
  ExtendTween::DoCounterTime(*label, static_cast<int>(seconds), SafeCallback<>(label->Handle(), [label] {
    KillTweens(label);
    MultilingualExtend::SetLanguageByKey(*label, kTimeOverKey);
  }));
}

}  // namespace escape::MetaViews
