#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventFunction.h"
#include "framework/LanguageRecords.h"
#include "framework/Singleton.h"

namespace escape {

// The configured languages, the current language and its texts by language key, and the language-change
// event. Both files are read through the configuration loader ("multilingual/LanguageConfig" and
// "multilingual/" + language name). When a file cannot be read the manager still answers: no languages, or no
// texts, so labels keep their template text. Main thread only.
class MultilingualManager final : public Singleton<MultilingualManager> {
 public:
  static constexpr std::string_view kStoredChoiceKey = "LanguageIdentify";
  static constexpr std::string_view kEnglish = "English";
  static constexpr std::string_view kFallbackFontKey = "default_font_name_android";

  const std::string& LanguageName() const { return language_name_; }
  // Switches the language: a name that is not configured becomes "English". Writing the current name does
  // nothing; otherwise the texts are reloaded, the fallback font refreshed and the change event raised once.
  void SetLanguageName(std::string_view value);

  // The key's entry in the current language with its escapes resolved; nothing for a key the language lacks.
  std::optional<LanguageData> GetLanguageDataByKey(std::string_view key);

  // In configuration order; a name configured twice keeps its first place and its last entry.
  const std::vector<ConfigurationData>& LanguageConfigurationData() const { return configurations_; }
  bool HasLanguage(std::string_view name) const;

  // The phone's font file that stands in for glyphs the labels' own fonts lack; nothing when none is set.
  const std::optional<std::string>& FallbackFont() const { return fallback_font_; }

  // Subscribers run synchronously in subscription order; one removed while the event runs is not called.
  void AddEventHandler(EventFunction handler);
  void RemoveEventHandler(const EventFunction& handler);

 private:
  friend class Singleton<MultilingualManager>;
  MultilingualManager() = default;

  void OnInstanceCreate() override;
  void LoadConfiguration();
  std::string StartUpLanguage() const;
  void LoadTexts();
  void RefreshFallbackFont();
  void RaiseLanguageChanged();

  std::vector<ConfigurationData> configurations_;
  std::optional<std::string> default_language_;
  std::string language_name_;
  std::map<std::string, LanguageData, std::less<>> texts_;
  std::optional<std::string> fallback_font_;
  std::vector<EventFunction> handlers_;
};

}  // namespace escape
