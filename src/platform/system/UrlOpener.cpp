/*
 * Open checks the address, then gives it to the recorder if one is set; otherwise it looks for the
 * opener on PATH and starts it. The check comes first, so a recorder never sees a refused address.
 * Recorder holds the state that SetRecorder and Open share.
 */
#include "platform/system/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/http/UrlForLog.h"

extern char** environ;

namespace platform {
namespace {

std::function<void(const std::string&)>& Recorder() {
  static std::function<void(const std::string&)> recorder;
  return recorder;
}

std::string LowerScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowedAddress(url)) {
    Log::Error("UrlOpener: refused an address that is not http, https or mailto: ", UrlForLog(url));
    return false;
  }
  Log::Info("UrlOpener: open ", UrlForLog(url));
  const std::string address(url);
  if (Recorder()) {
    Recorder()(address);
    return true;
  }
  const char* path = std::getenv("PATH");
  const std::optional<std::filesystem::path> opener = FindOnPath(kDesktopOpener, path != nullptr ? path : "");
  if (!opener.has_value()) {
    Log::Info("UrlOpener: no ", kDesktopOpener, " on this machine; the address stays unopened");
    return false;
  }
  return Spawn(*opener, address);
}

void UrlOpener::SetRecorder(std::function<void(const std::string&)> recorder) {
  Recorder() = std::move(recorder);
}

bool UrlOpener::IsAllowedAddress(std::string_view url) {
  const std::string scheme = LowerScheme(url);
  const bool known = scheme == "http" || scheme == "https" || scheme == "mailto";
  // Control bytes are refused anywhere in the address: a NUL, for one, would end the argument
  // early when it is passed as a C string.
  const bool has_control =
      std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return known && !has_control;
}

std::optional<std::filesystem::path> UrlOpener::FindOnPath(std::string_view program,
                                                           std::string_view folders) {
  std::size_t start = 0;
  // For "/a:/b" the entries are at 0 to 2 and 3 to 5; start then becomes 6, past the size of 5,
  // and the loop ends.
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string_view folder = folders.substr(start, end - start);
    // An empty entry is skipped, not taken as the current folder.
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / program;
      std::error_code error;
      // Both tests are needed, because a folder can carry the execute permission too.
      if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool UrlOpener::Spawn(const std::filesystem::path& program, const std::string& url) {
  std::string program_text = program.string();
  // The argument array needs writable char pointers, so it points into these local copies, which
  // must live until posix_spawn returns.
  std::string address = url;
  std::vector<char*> arguments{program_text.data(), address.data(), nullptr};
  pid_t child = 0;
  const int failed = ::posix_spawn(&child, program_text.c_str(), nullptr, nullptr, arguments.data(), environ);
  // posix_spawn returns the error number itself instead of setting errno.
  if (failed != 0) {
    Log::Error("UrlOpener: could not start ", program_text, " (error ", failed, ")");
    return false;
  }
  // The opener returns at once; its exit is collected off the main thread so no zombie is left.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  // True means that the process started, not that the address was opened.
  return true;
}

}  // namespace platform
