/*
 * Loads the language list, picks the start-up language and serves its texts by key. Creation reads
 * the list first and then goes through SetLanguageName, the same path a later switch takes: texts
 * are loaded, the fallback font is derived from them, and the subscribers are told last. Lookups,
 * the font choice and the handlers all depend on the one current language, so that order has to
 * stay.
 */
#include "framework/MultilingualManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "framework/ConfigManager.h"
#include "framework/PrefsStorageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

constexpr std::string_view kConfigurationPath = "multilingual/LanguageConfig";
constexpr std::string_view kDefaultMember = "Default";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement is not scanned again. The
  // searched text must not be empty, since an empty one matches at every position.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different length unequal without reading past the shorter
  // one. The bytes are taken as unsigned char because std::tolower is undefined for negative
  // values other than EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

int IntMember(const nlohmann::ordered_json& object, const char* name, int fallback) {
  const auto found = object.find(name);
  // Only JSON integers count: 24 is taken, while 24.0 and "24" give the fallback.
  return found != object.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string TextMember(const nlohmann::ordered_json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<ConfigurationData> ReadConfiguration(const std::string& member,
                                                   const nlohmann::ordered_json& value) {
  if (!value.is_object() || !value.contains("Name") || !value["Name"].is_string()) {
    platform::Log::Warning("language list ", kConfigurationPath, ": entry \"", member,
                           "\" has no text \"Name\"; skipped");
    return std::nullopt;
  }
  return ConfigurationData{IntMember(value, "Index", 0), TextMember(value, "Name"),
                           TextMember(value, "Describe")};
}

std::string SystemLanguage() {
  const platform::Engine* engine = platform::Engine::Current();
  // Without a current engine there is no device to ask, so the result is an empty string.
  return engine != nullptr ? engine->GetDevice().SystemLanguage() : std::string();
}

}  // namespace

void MultilingualManager::OnInstanceCreate() {
  // The list must come first, because SetLanguageName checks the name against it and would
  // otherwise turn any choice into English.
  LoadConfiguration();
  SetLanguageName(StartUpLanguage());
}

void MultilingualManager::LoadConfiguration() {
  const std::optional<nlohmann::ordered_json> document = ConfigManager::LoadJson(kConfigurationPath);
  if (!document) {
    return;
  }
  if (!document->is_object()) {
    platform::Log::Error("language list ", kConfigurationPath,
                         ": not a JSON object; no languages configured");
    return;
  }
  // ordered_json keeps the members in file order, which becomes the order of the settings list;
  // the plain json type would sort them by key.
  for (const auto& [member, value] : document->items()) {
    std::optional<ConfigurationData> configuration = ReadConfiguration(member, value);
    if (!configuration) {
      continue;
    }
    // The "Default" entry names the default language and is also added to the list below, so the
    // default is itself a configured language.
    if (member == kDefaultMember) {
      default_language_ = configuration->Name;
    }
    const auto same_name =
        std::find_if(configurations_.begin(), configurations_.end(),
                     [&](const ConfigurationData& c) { return c.Name == configuration->Name; });
    // If "Default" and a later member both name "English", the later record overwrites the first
    // in place and the list still holds one English.
    if (same_name != configurations_.end()) {
      *same_name = std::move(*configuration);
    } else {
      configurations_.push_back(std::move(*configuration));
    }
  }
}

std::string MultilingualManager::StartUpLanguage() const {
  // The choice is tried in a fixed order: the stored one, the device language, the configured
  // default, and at last English.
  std::string stored = PrefsStorageManager::GetString(kStoredChoiceKey, "");
  if (!stored.empty()) {
    // Not tested here: SetLanguageName turns a name that is no longer configured into English.
    return stored;
  }
  std::string system_language = SystemLanguage();
  if (HasLanguage(system_language)) {
    return system_language;
  }
  if (default_language_) {
    return *default_language_;
  }
  platform::Log::Warning("No Default Index in LanguageConfig");
  return std::string(kEnglish);
}

bool MultilingualManager::HasLanguage(std::string_view name) const {
  return std::any_of(configurations_.begin(), configurations_.end(),
                     [name](const ConfigurationData& c) { return c.Name == name; });
}

void MultilingualManager::SetLanguageName(std::string_view value) {
  // The name is empty only before the first load, so the first call goes through. The comparison
  // uses the requested name, so asking for an unconfigured one while English is current reloads
  // English and raises the event again.
  if (!language_name_.empty() && language_name_ == value) {
    return;
  }
  language_name_ = HasLanguage(value) ? std::string(value) : std::string(kEnglish);
  // The font name is itself one of the texts, so they are loaded before the font is refreshed.
  // Handlers run last and therefore see the new texts and font.
  LoadTexts();
  RefreshFallbackFont();
  RaiseLanguageChanged();
}

void MultilingualManager::LoadTexts() {
  // Clearing before the load means a file that fails to load leaves no texts of the previous
  // language behind.
  texts_.clear();
  const std::string path = "multilingual/" + language_name_;
  const std::optional<nlohmann::ordered_json> document = ConfigManager::LoadJson(path);
  if (!document) {
    return;
  }
  if (!document->is_object()) {
    platform::Log::Error("language file ", path, ": not a JSON object; no texts");
    return;
  }
  for (const auto& [key, entry] : document->items()) {
    if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_string()) {
      platform::Log::Warning("language file ", path, ": key \"", key, "\" has no text \"value\"; skipped");
      continue;
    }
    // A missing or non-integer size or index becomes -1, while a missing text skips the whole
    // entry above.
    texts_.insert_or_assign(key,
                            LanguageData{entry["value"].get<std::string>(), IntMember(entry, "fontSize", -1),
                                         IntMember(entry, "fontIndex", -1)});
  }
}

std::optional<LanguageData> MultilingualManager::GetLanguageDataByKey(std::string_view key) {
  const auto found = texts_.find(key);
  if (found == texts_.end()) {
    return std::nullopt;
  }
  std::string& value = found->second.value;
  ReplaceAll(value, "\\u3000", "\u3000");
  ReplaceAll(value, "\\n", "\n");
  return found->second;
}

void MultilingualManager::RefreshFallbackFont() {
  // Reset first, so that every early return and a search without a match leave no font from the
  // previous language.
  fallback_font_.reset();
  const std::optional<LanguageData> font_name = GetLanguageDataByKey(kFallbackFontKey);
  const platform::Engine* engine = platform::Engine::Current();
  if (!font_name || font_name->value.empty() || engine == nullptr) {
    return;
  }
  for (const std::string& path : engine->GetDevice().FontFilePaths()) {
    // Only the file name without folder and extension is compared: "fonts/Sample.ttf" matches the
    // name "sample". The first match in the device's list wins.
    if (EqualsIgnoringCase(std::filesystem::path(path).stem().string(), font_name->value)) {
      platform::Log::Info("Create Font ", path);
      fallback_font_ = path;
      return;
    }
  }
}

void MultilingualManager::AddEventHandler(EventFunction handler) {
  handlers_.push_back(std::move(handler));
}

void MultilingualManager::RemoveEventHandler(const EventFunction& handler) {
  // Only the first equal handler is removed, so one that was added twice stays subscribed once.
  const auto found = std::find(handlers_.begin(), handlers_.end(), handler);
  if (found != handlers_.end()) {
    handlers_.erase(found);
  }
}

void MultilingualManager::RaiseLanguageChanged() {
  // Handlers may subscribe or unsubscribe while they run, which could invalidate iterators into
  // handlers_, so the loop walks a copy. A handler added during the event waits for the next one.
  const std::vector<EventFunction> subscribed = handlers_;
  for (const EventFunction& handler : subscribed) {
    // The copy may still hold a handler that an earlier one has just removed, so the live list is
    // asked before the call.
    if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) {
      handler();
    }
  }
}

}  // namespace escape
