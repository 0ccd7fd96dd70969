#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The phone's "open this address" on the desktop: the address is logged (without its query) and handed to the
// desktop's opener (`xdg-open`) as one argument of a spawned process, never through a shell, and only when
// the opener is found on PATH. Only http, https and mailto addresses are handed over. Main thread only.
class UrlOpener {
 public:
  static constexpr std::string_view kDesktopOpener = "xdg-open";

  // Whether the address was handed over (to the opener, or to the recorder set for tests).
  static bool Open(std::string_view url);
  // Takes the addresses instead of the desktop; an empty recorder restores the desktop.
  static void SetRecorder(std::function<void(const std::string&)> recorder);

  static bool IsAllowedAddress(std::string_view url);
  // The first executable `program` in the ':'-separated folders.
  static std::optional<std::filesystem::path> FindOnPath(std::string_view program, std::string_view folders);

 private:
  static bool Spawn(const std::filesystem::path& program, const std::string& url);
};

}  // namespace platform
