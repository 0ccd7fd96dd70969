/*
 * Puts the text of a label's own language key on a rich-text label, after giving the label the
 * phone's fallback font when one is known.
 */
#include "framework/LanguageRichText.h"

#include "framework/MultilingualExtend.h"
#include "framework/MultilingualManager.h"
#include "platform/core/GameObject.h"

namespace escape {

void LanguageRichText::OnCreate() {
  // OnSet does nothing while label_ is empty, so the handle is filled before the base class runs
  // its creation step.
  label_ = platform::WeakHandle<platform::Label>(GetGameObject().GetComponent<platform::Label>());
  LanguageBase::OnCreate();
}

void LanguageRichText::OnSet() {
  platform::Label* label = label_.Get();
  if (label != nullptr) {
    ApplyFallbackFont(*label);
    MultilingualExtend::SetLanguageBySelfKey(*label);
  }
}

void LanguageRichText::ApplyFallbackFont(platform::Label& label) const {
  const std::optional<std::string>& font = MultilingualManager::Instance().FallbackFont();
  if (!font) {
    return;
  }
  std::vector<std::string>& fallbacks = label.MutableFallbackFonts();
  if (fallbacks.empty()) {
    fallbacks.push_back(*font);
  } else {
    // Overwriting instead of inserting keeps the list from growing on repeated calls: {A, B} with
    // font F becomes {F, B}.
    fallbacks.front() = *font;
  }
}

}  // namespace escape
