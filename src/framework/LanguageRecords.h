#pragma once

#include <string>

namespace escape {

// One configured language of "multilingual/LanguageConfig".
struct ConfigurationData {
  int Index = 0;
  std::string Name;      // the manager's key and the language file's name
  std::string Describe;  // shown in the settings panel's language list
};

// One text of a language file.
struct LanguageData {
  std::string value;  // may hold "{0}" placeholders and the escapes "\\n" and "\\u3000"
  int fontSize = -1;  // -1 keeps the label's own size
  int fontIndex = -1;
};

}  // namespace escape
