/*
 * Carries language texts from the MultilingualManager into labels. A call finds the entry by the
 * label's own key or by a given key, fills its placeholders and then sets text and font size on
 * the label. Entries are looked up at the time of the call, so a label shows the language current
 * at that moment and must be set again after a change.
 */
#include "framework/MultilingualExtend.h"

#include "framework/CompositeFormatter.h"
#include "framework/LanguageBase.h"
#include "framework/MultilingualManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

// The formatter is skipped without arguments, so a text such as "{0} left" keeps its braces
// instead of being treated as a format with a missing argument.
std::string Formatted(std::string_view text, const std::vector<FormatArgument>& params) {
  return params.empty() ? std::string(text) : CompositeFormatter::Format(text, params);
}

void LogMissingKey(std::string_view key) {
  platform::Log::Warning("Text键值不存在:", key);
}

// LanguageText and LanguageRichText both derive from LanguageBase, so asking for the base type
// serves both kinds of label.
LanguageBase* LanguageOf(const platform::Label& label) {
  return label.GetGameObject().GetComponent<LanguageBase>();
}

}  // namespace

void MultilingualExtend::SetLanguageBySelfKey(platform::Label& label,
                                              const std::vector<FormatArgument>& params) {
  const LanguageBase* language = LanguageOf(label);
  if (language == nullptr) {
    return;
  }
  if (const std::optional<LanguageData> entry =
          MultilingualManager::Instance().GetLanguageDataByKey(language->Key())) {
    SetLanguageText(label, *entry, params);
  } else {
    LogMissingKey(language->Key());
  }
}

void MultilingualExtend::SetLanguageByKey(platform::Label& label, std::string_view key,
                                          const std::vector<FormatArgument>& params) {
  if (const std::optional<LanguageData> entry = MultilingualManager::Instance().GetLanguageDataByKey(key)) {
    SetLanguageText(label, *entry, params);
    return;
  }
  // The key goes through the same formatting as a real text, so placeholders inside a key are
  // filled when arguments are given.
  label.SetText(Formatted(key, params));
  LogMissingKey(key);
}

void MultilingualExtend::SetLanguageText(platform::Label& label, const LanguageData& language_data,
                                         const std::vector<FormatArgument>& params) {
  label.SetText(Formatted(language_data.value, params));
  if (language_data.fontSize != -1) {
    label.SetFontSize(language_data.fontSize);
  }
}

void MultilingualExtend::SetLanguageEvent(platform::Label& label, EventFunction callback) {
  if (LanguageBase* language = LanguageOf(label)) {
    // The callback is moved into the component; on a label without one it is simply dropped.
    language->SetEventFunction(std::move(callback));
  }
}

void MultilingualExtend::RemoveLanguageEvent(platform::Label& label) {
  if (LanguageBase* language = LanguageOf(label)) {
    language->RemoveEventFunction();
  }
}

}  // namespace escape
