#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Component;
class GameObject;
class Label;
}  // namespace platform

namespace escape {

// Small view steps the meta screens share; each does nothing for a null object.
namespace MetaViews {

void SetActive(platform::GameObject* object, bool active);
void SetActive(platform::Component* component, bool active);
void SetText(platform::Label* label, std::string_view text);
// Kills the tweens of the component without completing them.
void KillTweens(platform::Component* component);
// Counts the label down from the seconds; at 0, and at once when there are none left, it shows the text of
// the time-over key.
void StartCountdown(platform::Label* label, std::int64_t seconds);

// A resource path from the configuration stays inside the content: no "..", no absolute path, no backslash,
// no drive letter.
bool IsContentPath(std::string_view path);

inline constexpr std::string_view kTimeOverKey = "Language378";

}  // namespace MetaViews

}  // namespace escape
