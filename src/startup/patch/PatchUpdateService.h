#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/task/ProgressTask.h"

namespace platform {
class Engine;
class HttpClient;
}  // namespace platform

namespace escape {

class ContentPackageController;
class ContentPackageUpdater;

// The patch update as the game runs it: an HTTP client polled by the engine, handed to the package
// controller, and the updater whose probe the start-up sequence runs. Without a usable patch host the probe
// ends at once, as offline. The engine and the controller outlive it.
class PatchUpdateService {
 public:
  PatchUpdateService(platform::Engine& engine, ContentPackageController& controller,
                     std::string_view patch_host, std::string_view application_version,
                     std::function<bool()> is_reachable);
  ~PatchUpdateService();
  PatchUpdateService(const PatchUpdateService&) = delete;
  PatchUpdateService& operator=(const PatchUpdateService&) = delete;

  // Start-up step 4.
  platform::ProgressTask LoadVersionInfo();
  bool IsEnabled() const { return updater_ != nullptr; }

 private:
  platform::Engine& engine_;
  ContentPackageController& controller_;
  std::unique_ptr<platform::HttpClient> client_;
  std::unique_ptr<ContentPackageUpdater> updater_;
};

}  // namespace escape
