#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SingletonMono.h"
#include "platform/core/Log.h"
#include "platform/system/SecretText.h"
#include "platform/task/Task.h"
#include "platform/task/TaskAwaitables.h"
#include "startup/package/ContentPackage.h"
#include "startup/package/ContentPackageRoots.h"
#include "startup/package/LoadAssetOperations.h"
#include "startup/package/LoadPackageOperations.h"
#include "startup/package/PackageAssets.h"
#include "startup/package/VersionConfiguration.h"
#include "startup/patch/PatchEvent.h"
#include "startup/patch/UpdateInfo.h"

namespace platform {
class IHttpClient;
}  // namespace platform

namespace escape {

class PackageUpdateRun;

// Owns the version data in force and the cache of loaded packages: shared, reference-counted, dependencies
// loaded first and released after. Every file path comes from validated version data and is checked to stay
// inside its root. A downloaded package whose size or digest does not match, or that does not open, is passed
// over for the shipped one; downloaded version data one of whose packages matches neither is dropped at start
// for the shipped set, which the next update completes again. Main thread only.
class ContentPackageController final : public SingletonMono<ContentPackageController> {
 public:
  static constexpr std::string_view kSuffix = ".bytes";
  static constexpr std::string_view kLocalVersionFileRelativePath = "assets/version";
  // The extension of the localized variant in use; unset, a base name stays as it is.
  static inline std::string LocalizeExtension;

  // Loads the version data in force: the downloaded copy when it parses, is not older than the shipped one
  // and keeps its folder; else the shipped one. False (logged) when even the shipped one is unusable: then no
  // package exists.
  bool Init(const ContentPackageRoots& roots, std::string_view version_path, platform::SecretText key);
  bool IsInitialized() const { return initialized_; }
  // Why the packages in force cannot all be loaded (no usable version data, or a package whose file does not
  // match it, such as a damaged shipped package); empty when they can.
  const std::string& ContentFault() const { return content_fault_; }

  std::int32_t VersionNumber() const { return version_number_; }
  const VersionConfiguration& LocalVersionConfiguration() const { return local_version_configuration_; }
  const std::set<std::string, std::less<>>& LocalizedBundleSet() const { return localized_bundle_set_; }
  std::string GetBundleName(std::string_view name) const;

  // Null when the composed path would leave its root.
  std::optional<std::filesystem::path> UpdatedVersionFile() const;
  std::optional<std::filesystem::path> ShippedPackageFile(const BundleConfig& bundle,
                                                          const VersionConfiguration& data) const;
  std::optional<std::filesystem::path> UpdatedPackageFile(const BundleConfig& bundle,
                                                          const VersionConfiguration& data) const;

  // Null when it cannot be loaded (logged). Each call adds a reference unless the entry is persistent; a
  // persistent request makes it persistent for good.
  std::shared_ptr<const ContentPackage> LoadPackage(std::string_view name, bool persistent);
  // An asset of kind T (PackageAssets.h), or nothing; a missing asset logs a warning. Every call adds one
  // reference to the package, which its caller releases with UnloadPackage.
  template <typename T>
  std::optional<T> LoadAsset(std::string_view package, std::string_view asset);
  // Completes on a later frame, or in this one when the package is loaded already.
  std::shared_ptr<LoadPackageOperations> LoadPackageAsync(std::string_view name, bool persistent);
  // Completes on a later frame, without an asset (logged as an error) when the package or the asset cannot be
  // loaded. The package gains one reference, as with LoadAsset.
  template <typename T>
  std::shared_ptr<LoadAssetOperations<T>> LoadAssetAsync(std::string_view package, std::string_view asset);

  void UnloadPackage(std::string_view name, int count = 1);
  // Every entry, persistent ones only when included; dependencies are not counted down.
  void UnloadAllPackages(bool include_persistent);

  bool PackageExists(std::string_view name) const;
  // Null when the package is unknown.
  const std::vector<std::string>* GetPackageDependency(std::string_view name) const;
  std::uint32_t GetPackageSize(std::string_view name) const;
  std::optional<std::vector<std::byte>> Decrypt(std::span<const std::byte> bytes) const;
  // Empty when the file holds the package: its size and MD5 match the bundle and it opens, decrypted first
  // when the bundle is encrypted; else why not.
  std::string CheckPackageFile(const BundleConfig& bundle, const std::filesystem::path& file) const;

  // The patch update. The client is not owned and must outlive the controller or be unset first; without
  // one an update fails at once.
  void SetHttpClient(platform::IHttpClient* client);
  // Starts an update from the version data at `remote_address` + ".bytes"; one still running is cancelled.
  void CheckUpdate(std::string_view remote_address);
  // Lets the downloads start once OnUpdateNeeded has been raised.
  void StartUpdating();
  // The remote number is higher than the one in force, or the data in force asks for repair.
  bool NeedUpdate() const;
  // The packages the running or last update downloads; 0 before it has its list.
  int CountToUpdate() const;
  // Aborts a running update without raising its events; what it had downloaded stays for reuse.
  void CancelUpdate();
  PatchEvent<std::uint32_t>& OnUpdateNeeded() { return on_update_needed_; }
  PatchEvent<const UpdateInfo&>& OnOneUpdateStart() { return on_one_update_start_; }
  PatchEvent<const UpdateInfo&>& OnOneUpdated() { return on_one_updated_; }
  PatchEvent<const UpdateInfo&>& OnAllUpdated() { return on_all_updated_; }
  PatchEvent<const UpdateInfo&>& OnUpdateFailed() { return on_update_failed_; }
  // Writes the data atomically as the downloaded version data, then puts it in force. False (logged) when
  // it does not validate or cannot be written: the data in force and its file stay as they were.
  bool SaveVersionData(VersionConfiguration data);

  // Cache queries: whether an entry exists, its count (0 for none or persistent), whether it holds a package.
  bool IsCached(std::string_view name) const;
  int ReferenceCount(std::string_view name) const;
  bool IsPersistent(std::string_view name) const;

 protected:
  void OnDestroy() override;

 private:
  struct PackageCache {
    std::string Name;
    std::shared_ptr<const ContentPackage> Package;
    bool Persistent = false;
    // An asynchronous request whose file has not been read yet.
    bool Requested = false;
    int ReferenceCount = 0;
    // Dependencies this entry holds a reference on, released once when it goes.
    std::vector<std::string> DependenciesTaken;
    // Set when it leaves the cache; a load still running on it then hands out nothing.
    bool Removed = false;
    std::string Error;
  };
  using Entry = std::shared_ptr<PackageCache>;
  // The singleton's own set-up hook stays reachable beside the boot's Init.
  using SingletonMono<ContentPackageController>::Init;

  struct ReadResult {
    std::shared_ptr<const ContentPackage> package;
    std::string error;
  };

  std::optional<VersionConfiguration> ReadUpdatedVersionData(const std::filesystem::path& file) const;
  void RemoveUpdatedVersionFolder() const;
  // The first package of the data whose file (the downloaded one when it is there and whole, else the
  // shipped one) does not match its size and MD5, as a reason; empty when every one does.
  std::string FindUnmatchedPackage(const VersionConfiguration& data) const;
  void TakeVersionData(VersionConfiguration data);

  Entry FindEntry(std::string_view mapped) const;
  void Reference(PackageCache& entry, bool persistent) const;
  ReadResult ReadPackage(const BundleConfig& bundle) const;
  std::optional<std::vector<std::byte>> ReadCheckedFile(const std::filesystem::path& file,
                                                        const BundleConfig& bundle, std::string& error) const;
  std::shared_ptr<const ContentPackage> OpenPackageBytes(std::vector<std::byte> bytes,
                                                         const BundleConfig& bundle,
                                                         const std::string& origin, std::string& error) const;
  void FinishRequest(const Entry& entry);
  void RemoveEntry(const Entry& entry);
  platform::Task RunLoad(std::shared_ptr<LoadPackageOperations> handle);
  template <typename T>
  platform::Task RunAssetLoad(std::shared_ptr<LoadAssetOperations<T>> handle);
  template <typename T>
  static std::optional<T> ReadAsset(const ContentPackage& loaded, std::string_view package,
                                    std::string_view asset);
  static void LogMissingAsset(platform::LogLevel level, std::string_view package, std::string_view asset);

  ContentPackageRoots roots_;
  std::string version_path_;
  platform::SecretText password_;
  VersionConfiguration local_version_configuration_;
  std::map<std::string, const BundleConfig*, std::less<>> bundle_info_dict_;
  std::int32_t version_number_ = 0;
  std::set<std::string, std::less<>> localized_bundle_set_;
  bool initialized_ = false;
  std::string content_fault_;
  std::map<std::string, Entry, std::less<>> package_cache_;
  // Names of the synchronous loads on the stack: a cycle that slipped past the checks ends instead of
  // looping.
  std::set<std::string, std::less<>> loading_;

  platform::IHttpClient* http_client_ = nullptr;
  std::shared_ptr<PackageUpdateRun> update_;
  PatchEvent<std::uint32_t> on_update_needed_;
  PatchEvent<const UpdateInfo&> on_one_update_start_;
  PatchEvent<const UpdateInfo&> on_one_updated_;
  PatchEvent<const UpdateInfo&> on_all_updated_;
  PatchEvent<const UpdateInfo&> on_update_failed_;
};

template <typename T>
std::optional<T> ContentPackageController::ReadAsset(const ContentPackage& loaded, std::string_view package,
                                                     std::string_view asset) {
  const std::string* entry = loaded.FindEntry(asset, T::kExtensions);
  if (entry == nullptr) {
    return std::nullopt;
  }
  return T::FromEntry(*entry, std::string(package) + "/" + std::string(asset));
}

template <typename T>
std::optional<T> ContentPackageController::LoadAsset(std::string_view package, std::string_view asset) {
  const std::shared_ptr<const ContentPackage> loaded = LoadPackage(package, false);
  std::optional<T> found = loaded ? ReadAsset<T>(*loaded, package, asset) : std::nullopt;
  if (!found) {
    LogMissingAsset(platform::LogLevel::Warning, package, asset);
  }
  return found;
}

template <typename T>
std::shared_ptr<LoadAssetOperations<T>> ContentPackageController::LoadAssetAsync(std::string_view package,
                                                                                 std::string_view asset) {
  auto handle = std::make_shared<LoadAssetOperations<T>>(std::string(package), std::string(asset));
  StartTask(RunAssetLoad(handle));
  return handle;
}

template <typename T>
platform::Task ContentPackageController::RunAssetLoad(std::shared_ptr<LoadAssetOperations<T>> handle) {
  auto package = std::make_shared<LoadPackageOperations>(handle->BundleName(), false);
  co_await RunLoad(package);
  std::optional<T> found;
  if (package->Package()) {
    handle->SetPackage(package->Package());
    // The asset is read on the frame after its request, as the engine's background read would.
    co_await platform::NextFrame();
    found = ReadAsset<T>(*package->Package(), handle->BundleName(), handle->AssetName());
    if (!found) {
      LogMissingAsset(platform::LogLevel::Error, handle->BundleName(), handle->AssetName());
    }
  }
  handle->Complete(std::move(found));
}

}  // namespace escape
