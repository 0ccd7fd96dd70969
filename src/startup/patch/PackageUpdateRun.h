#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/IHttpClient.h"
#include "platform/task/Task.h"
#include "startup/package/VersionConfiguration.h"
#include "startup/patch/UpdateInfo.h"

namespace escape {

class ContentPackageController;

// One patch update, started by ContentPackageController::CheckUpdate: fetches the remote version data,
// validates it whole before anything is written, downloads the packages whose digests changed (at most six at
// once) into temporary files that become their digest-named files only when size and MD5 match, and, once
// every one is in place, merges the version data and saves it atomically. Any failure stops every download
// and leaves the version data in force and the files it names untouched. A cancelled run raises nothing more
// and ignores late completions.
class PackageUpdateRun {
 public:
  static constexpr double kRemoteVersionLoadTimeOut = 5.0;
  static constexpr double kDownloadTimeOut = 60.0;
  static constexpr int kMaxDownloader = 6;

  PackageUpdateRun(ContentPackageController& controller, platform::IHttpClient& client,
                   std::string remote_address);

  // The task hosted on the controller; it keeps the run alive until the update ends.
  static platform::Task Run(std::shared_ptr<PackageUpdateRun> run);

  void StartUpdating() { updating_permitted_ = true; }
  void Cancel();
  // Before the remote data has arrived: false.
  bool NeedUpdate() const;
  int CountToUpdate() const { return static_cast<int>(update_list_.size()); }
  bool IsFinished() const { return finished_; }

 private:
  struct Download {
    platform::HttpRequestId id = 0;
    double elapsed = 0;
    bool check_failed = false;
  };

  bool AcceptRemote(std::string_view body);
  bool MakeUpdateList();
  bool IsDownloadedAlready(const BundleConfig& bundle) const;
  bool HasRoomFor(std::uint64_t bytes) const;
  void UpdateFile();
  void StartDownload(std::size_t index);
  void OnDownloaded(std::size_t index, const platform::HttpResult& result);
  void WatchDownloads(double real_seconds);
  void Merge();
  void StopDownloads();
  void FinishUpdate(bool success);
  void Fail(const std::string& reason);
  UpdateInfo Info(const BundleConfig* bundle) const;

  ContentPackageController& controller_;
  platform::IHttpClient& client_;
  std::weak_ptr<PackageUpdateRun> self_;
  std::string remote_address_;
  std::optional<VersionConfiguration> remote_;
  std::vector<BundleConfig> update_list_;
  bool updating_permitted_ = false;
  std::size_t updating_index_ = 0;
  std::uint32_t total_size_ = 0;
  std::uint32_t total_size_updated_ = 0;
  std::int32_t num_bundles_updated_ = 0;
  std::map<std::size_t, std::shared_ptr<Download>> downloads_;
  std::optional<platform::HttpRequestId> remote_request_;
  bool finished_ = false;
  bool cancelled_ = false;
};

}  // namespace escape
