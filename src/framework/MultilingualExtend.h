#pragma once

#include <string_view>
#include <vector>

#include "framework/EventFunction.h"
#include "framework/FormatArgument.h"
#include "framework/LanguageRecords.h"

namespace platform {
class Label;
}

namespace escape {

// Puts language texts into labels. The arguments fill "{0}"-style placeholders; without arguments a text is
// shown exactly as it stands.
class MultilingualExtend {
 public:
  // The key of the LanguageBase on the label's object; nothing without one, and a missing key leaves the
  // label as it was.
  static void SetLanguageBySelfKey(platform::Label& label, const std::vector<FormatArgument>& params = {});
  // A missing key shows the key itself.
  static void SetLanguageByKey(platform::Label& label, std::string_view key,
                               const std::vector<FormatArgument>& params = {});
  static void SetLanguageText(platform::Label& label, const LanguageData& language_data,
                              const std::vector<FormatArgument>& params = {});
  // The label's LanguageBase, if any, answers language changes with the callback instead.
  static void SetLanguageEvent(platform::Label& label, EventFunction callback);
  static void RemoveLanguageEvent(platform::Label& label);
};

}  // namespace escape
