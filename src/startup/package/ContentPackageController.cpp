/*
 * Decides which version data is in force, turns package names into files and shares the opened
 * packages through a reference-counted cache. Init chooses between downloaded and shipped version
 * data and TakeVersionData indexes the choice; until then the index is empty and a name that is
 * not cached cannot load. Synchronous and asynchronous loads meet in package_cache_: both map the
 * name, look for an entry, take the dependencies and go through ReadPackage, which checks,
 * decrypts and opens the file. UnloadPackage gives references back, and the last one also releases
 * the dependencies. The patch update is a separate run that is started and cancelled here.
 */
#include "startup/package/ContentPackageController.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/system/AtomicFile.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/template/Resources.h"
#include "startup/package/ContentPackageNames.h"
#include "startup/package/EncryptXXtea.h"
#include "startup/patch/PackageUpdateRun.h"

namespace escape {
namespace {

using platform::Log;

// An empty file gives an empty vector; null is kept for a failure such as a file that does not
// open.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::ostringstream content;
  content << stream.rdbuf();
  if (stream.bad()) {
    return std::nullopt;
  }
  const std::string text = content.str();
  const auto* begin = reinterpret_cast<const std::byte*>(text.data());
  return std::vector<std::byte>(begin, begin + text.size());
}

// The error_code overload keeps a missing or inaccessible path from throwing; it simply counts as
// no file.
bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace

// Settles on one set of version data in steps: reset, read the downloaded copy, read the shipped
// one, compare numbers, then check the package files. The shipped data must parse even when the
// downloaded copy is good, since it is the yardstick and the fallback.
bool ContentPackageController::Init(const ContentPackageRoots& roots, std::string_view version_path,
                                    platform::SecretText key) {
  // The running update works on this controller, so it has to stop before the roots and the
  // version data change under it.
  CancelUpdate();
  roots_ = roots;
  version_path_ = std::string(version_path);
  password_ = std::move(key);
  initialized_ = false;
  content_fault_ = "no version data";
  // Empties the index first, so each early return below leaves no package known instead of those
  // of a previous Init.
  TakeVersionData({});
  // Both values become parts of file paths below, including a folder that may be removed, so they
  // are checked before any path is built.
  if (!ContentPackageNames::IsValidRelativePath(version_path_) ||
      !ContentPackageNames::IsValidApplicationVersion(roots_.application_version)) {
    Log::Error("content packages: the version path or the application version is not a plain name");
    return false;
  }
  std::optional<VersionConfiguration> updated;
  if (const auto updated_file = UpdatedVersionFile(); updated_file && IsRegularFile(*updated_file)) {
    updated = ReadUpdatedVersionData(*updated_file);
    // A file that cannot be read ends here as well as one that does not parse; either way its
    // folder goes and the shipped data is used.
    if (!updated) {
      RemoveUpdatedVersionFolder();
    }
  }
  const std::optional<std::string> shipped_text =
      platform::Resources(roots_.built_in_resources).LoadText(version_path_);
  std::optional<VersionConfiguration> shipped;
  if (shipped_text) {
    shipped = VersionConfiguration::Parse(*shipped_text, "built-in " + version_path_);
  }
  if (!shipped) {
    content_fault_ = "the shipped version data is missing or broken";
    Log::Error("content packages: ", content_fault_, "; no package can be loaded");
    return false;
  }
  // Equal numbers keep the downloaded copy: with 7 shipped, a downloaded 6 is removed and a
  // downloaded 7 stays.
  if (updated && updated->VersionNum < shipped->VersionNum) {
    Log::Info("content packages: downloaded version ", updated->VersionNum, " is older than shipped ",
              shipped->VersionNum, "; removed");
    updated.reset();
    RemoveUpdatedVersionFolder();
  }
  // Holds the fault of the downloaded set first and, once that set is dropped, the fault of the
  // shipped one. A downloaded set that passes leaves it empty.
  std::string unmatched = updated ? FindUnmatchedPackage(*updated) : std::string();
  if (!unmatched.empty()) {
    Log::Warning("content packages: downloaded version ", updated->VersionNum, " is incomplete (", unmatched,
                 "); the shipped version ", shipped->VersionNum, " is used until an update completes it");
    updated.reset();
    RemoveUpdatedVersionFolder();
  }
  if (!updated) {
    unmatched = FindUnmatchedPackage(*shipped);
  }
  // Damaged shipped packages do not fail Init: it still returns true, the reason is kept in
  // content_fault_, and the packages that do match can be loaded.
  if (!unmatched.empty()) {
    Log::Error("content packages: the shipped packages are damaged (", unmatched, ")");
  }
  content_fault_ = std::move(unmatched);
  TakeVersionData(updated ? std::move(*updated) : std::move(*shipped));
  const std::filesystem::path package_folder =
      roots_.persistent_data / roots_.application_version / local_version_configuration_.BundleRelativePath;
  std::error_code error;
  if (ContentPackageNames::IsContained(roots_.persistent_data, package_folder)) {
    std::filesystem::create_directories(package_folder, error);
  }
  // Only a warning, because shipped packages load without a download folder.
  if (error) {
    Log::Warning("content packages: cannot create the download folder: ", error.message());
  }
  initialized_ = true;
  return true;
}

std::optional<VersionConfiguration> ContentPackageController::ReadUpdatedVersionData(
    const std::filesystem::path& file) const {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    Log::Warning("content packages: cannot read the downloaded version data; treated as absent");
    return std::nullopt;
  }
  auto data = VersionConfiguration::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
      "downloaded " + version_path_);
  if (!data) {
    Log::Warning("content packages: the downloaded version data is unusable; treated as absent");
  }
  return data;
}

// Removes the whole parent folder of the version file, not just the file. With the version path
// "assets/version" that is the folder "assets" below the application version.
void ContentPackageController::RemoveUpdatedVersionFolder() const {
  // Only the folder that holds the version file, below this application version's own folder.
  const std::filesystem::path app_folder = roots_.persistent_data / roots_.application_version;
  const std::filesystem::path folder = (app_folder / version_path_).parent_path();
  if (!ContentPackageNames::IsContained(app_folder, folder)) {
    Log::Error("content packages: refused to remove a folder outside the download folder");
    return;
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (error) {
    Log::Warning("content packages: cannot remove the downloaded version folder: ", error.message());
  }
}

// Reads and digests the files but does not decrypt or open them, so a package that passes here can
// still fail in ReadPackage. The data is a parameter because Init calls this before the data is in
// force.
std::string ContentPackageController::FindUnmatchedPackage(const VersionConfiguration& data) const {
  for (const BundleConfig& bundle : data.Bundles) {
    std::string error;
    const auto updated = UpdatedPackageFile(bundle, data);
    // A bad downloaded file is no fault by itself: the loop goes on to the shipped copy, whose
    // result replaces the message in error.
    if (updated && IsRegularFile(*updated) && ReadCheckedFile(*updated, bundle, error)) {
      continue;
    }
    const auto shipped = ShippedPackageFile(bundle, data);
    if (!shipped) {
      return "package " + bundle.Name + ": its shipped path leaves the package folder";
    }
    if (!ReadCheckedFile(*shipped, bundle, error)) {
      return error;
    }
  }
  return {};
}

// Puts the data in force and rebuilds both indexes from it. Packages already in the cache stay as
// they are; only later lookups see the new data.
void ContentPackageController::TakeVersionData(VersionConfiguration data) {
  local_version_configuration_ = std::move(data);
  // The dictionary points into the Bundles vector just replaced, so it must be rebuilt before
  // anyone looks up a name. Pointers and references taken from the old data are invalid from here
  // on.
  bundle_info_dict_.clear();
  localized_bundle_set_.clear();
  for (const BundleConfig& bundle : local_version_configuration_.Bundles) {
    // With a duplicate name the first bundle wins, since emplace does not overwrite.
    bundle_info_dict_.emplace(bundle.Name, &bundle);
    // The part before the first dot is the base name: "menu.en" adds "menu", which lets
    // GetBundleName turn "menu" into a variant.
    if (const auto dot = bundle.Name.find('.'); dot != std::string::npos) {
      localized_bundle_set_.insert(bundle.Name.substr(0, dot));
    }
  }
  version_number_ = local_version_configuration_.VersionNum;
}

// With the extension "en" and "menu" known as localized, "menu" becomes "menu.en". A name that
// already has a dot is returned unchanged, so mapping a mapped name again does no harm. The
// extension is read on each call, so a package must be released under the same extension it was
// loaded with, or by its full name.
std::string ContentPackageController::GetBundleName(std::string_view name) const {
  // Without a chosen variant the base name is used: "name." would be found nowhere.
  if (name.find('.') != std::string_view::npos || !localized_bundle_set_.contains(name) ||
      LocalizeExtension.empty()) {
    return std::string(name);
  }
  return std::string(name) + "." + LocalizeExtension;
}

std::optional<std::filesystem::path> ContentPackageController::UpdatedVersionFile() const {
  const std::filesystem::path file =
      roots_.persistent_data / roots_.application_version / (version_path_ + std::string(kSuffix));
  if (!ContentPackageNames::IsContained(roots_.persistent_data, file)) {
    return std::nullopt;
  }
  return file;
}

// Uses the plain bundle name, as in "menu.en.bytes", while a downloaded file is named by
// GetUpdatedBundleName. The data is passed in so that paths can be built for version data not yet
// in force.
std::optional<std::filesystem::path> ContentPackageController::ShippedPackageFile(
    const BundleConfig& bundle, const VersionConfiguration& data) const {
  const std::filesystem::path file =
      roots_.streaming_assets / data.BundleRelativePath / (bundle.Name + std::string(kSuffix));
  if (!ContentPackageNames::IsContained(roots_.streaming_assets, file)) {
    return std::nullopt;
  }
  return file;
}

std::optional<std::filesystem::path> ContentPackageController::UpdatedPackageFile(
    const BundleConfig& bundle, const VersionConfiguration& data) const {
  // The containment root is the folder of this application version, narrower than the persistent
  // data folder, so a bundle path cannot reach the files of another version.
  const std::filesystem::path root = roots_.persistent_data / roots_.application_version;
  const std::filesystem::path file =
      root / data.BundleRelativePath / (bundle.GetUpdatedBundleName() + std::string(kSuffix));
  if (!ContentPackageNames::IsContained(root, file)) {
    return std::nullopt;
  }
  return file;
}

std::optional<std::vector<std::byte>> ContentPackageController::Decrypt(
    std::span<const std::byte> bytes) const {
  return EncryptXXtea::Decrypt(bytes, password_.Reveal());
}

// Both steps write their reason into the same error, so an empty result means that both passed.
// The opened package is dropped at once; only the verdict counts.
std::string ContentPackageController::CheckPackageFile(const BundleConfig& bundle,
                                                       const std::filesystem::path& file) const {
  std::string error;
  if (auto bytes = ReadCheckedFile(file, bundle, error)) {
    OpenPackageBytes(std::move(*bytes), bundle, file.filename().string(), error);
  }
  return error;
}

// Takes a name already mapped by GetBundleName. The result is a shared copy, so the entry outlives
// its removal from the cache for as long as the caller holds it.
ContentPackageController::Entry ContentPackageController::FindEntry(std::string_view mapped) const {
  const auto found = package_cache_.find(mapped);
  return found == package_cache_.end() ? nullptr : found->second;
}

// A persistent entry is no longer counted, in either direction. With a count of 2, a persistent
// request leaves the 2 in place, and UnloadPackage then ignores the entry.
void ContentPackageController::Reference(PackageCache& entry, bool persistent) const {
  if (persistent) {
    entry.Persistent = true;
  } else if (!entry.Persistent) {
    ++entry.ReferenceCount;
  }
}

std::optional<std::vector<std::byte>> ContentPackageController::ReadCheckedFile(
    const std::filesystem::path& file, const BundleConfig& bundle, std::string& error) const {
  std::error_code size_error;
  const auto size = std::filesystem::file_size(file, size_error);
  if (size_error) {
    error = "package " + bundle.Name + ": cannot read " + file.filename().string();
    return std::nullopt;
  }
  // Comparing the size first spares reading and hashing a file that cannot match.
  if (size != bundle.Size) {
    error = "package " + bundle.Name + ": " + file.filename().string() + " has " + std::to_string(size) +
            " bytes, the version data says " + std::to_string(bundle.Size);
    return std::nullopt;
  }
  auto bytes = ReadWholeFile(file);
  // The size is compared again on the bytes really read, as the file may have changed since
  // file_size.
  if (!bytes || bytes->size() != bundle.Size) {
    error = "package " + bundle.Name + ": cannot read " + file.filename().string();
    return std::nullopt;
  }
  // The digest covers the file as stored, so for an encrypted bundle it is that of the encrypted
  // bytes and needs no key.
  if (BundleConfig::EncryptMD5(*bytes) != bundle.MD5) {
    error = "package " + bundle.Name + ": " + file.filename().string() + " does not match its MD5";
    return std::nullopt;
  }
  return bytes;
}

std::shared_ptr<const ContentPackage> ContentPackageController::OpenPackageBytes(std::vector<std::byte> bytes,
                                                                                 const BundleConfig& bundle,
                                                                                 const std::string& origin,
                                                                                 std::string& error) const {
  // Decryption must come first, as the archive is only readable in the plain bytes. The buffer may
  // die on return because the package keeps its entries in strings of its own.
  if (bundle.Encrypted) {
    auto plain = Decrypt(bytes);
    if (!plain) {
      error = "package " + bundle.Name + ": " + origin + " does not decrypt with the package key";
      return nullptr;
    }
    bytes = std::move(*plain);
  }
  std::shared_ptr<const ContentPackage> package = ContentPackage::Open(bytes, origin);
  if (!package) {
    error = "package " + bundle.Name + ": " + origin + " is a damaged archive";
  }
  return package;
}

// Tries the downloaded file, then the shipped one. Callers must test package and not error: after
// a successful fallback, error still holds the reason the downloaded copy was passed over.
ContentPackageController::ReadResult ContentPackageController::ReadPackage(const BundleConfig& bundle) const {
  ReadResult result;
  const auto updated = UpdatedPackageFile(bundle, local_version_configuration_);
  if (updated && IsRegularFile(*updated)) {
    if (auto bytes = ReadCheckedFile(*updated, bundle, result.error)) {
      result.package =
          OpenPackageBytes(std::move(*bytes), bundle, updated->filename().string(), result.error);
      if (result.package) {
        return result;
      }
    }
    Log::Warning(result.error, "; the shipped copy is used");
  }
  const auto shipped = ShippedPackageFile(bundle, local_version_configuration_);
  if (!shipped) {
    result.error = "package " + bundle.Name + ": its shipped path leaves the package folder";
    return result;
  }
  auto bytes = ReadCheckedFile(*shipped, bundle, result.error);
  if (!bytes) {
    return result;
  }
  result.package = OpenPackageBytes(std::move(*bytes), bundle, shipped->filename().string(), result.error);
  return result;
}

// Loads the dependencies first, then the file, and caches the entry last. A dependency that fails
// does not fail the package; it is just left out of the list to release later.
std::shared_ptr<const ContentPackage> ContentPackageController::LoadPackage(std::string_view name,
                                                                            bool persistent) {
  const std::string mapped = GetBundleName(name);
  if (const Entry entry = FindEntry(mapped)) {
    Reference(*entry, persistent);
    // An asynchronous load has the entry but has not read its file. It is read here at once, and
    // RunLoad later finds Requested cleared and does not read it again.
    if (!entry->Package && entry->Requested) {
      FinishRequest(entry);
    }
    // When FinishRequest failed, the entry has already left the cache and this release finds
    // nothing to do.
    if (!entry->Package) {
      // The reference just taken would never be given back.
      UnloadPackage(mapped);
    }
    return entry->Package;
  }
  const auto info = bundle_info_dict_.find(mapped);
  if (info == bundle_info_dict_.end()) {
    Log::Warning("Asset bundle loading error! Bundle info not found for name:", mapped);
    return nullptr;
  }
  // The entry is cached only after its dependencies, so the cache cannot reveal a cycle here. If A
  // needs B and B needs A, the inner load of A returns null, B loads without it, and the outer A
  // completes with B.
  if (!loading_.insert(mapped).second) {
    Log::Error("content packages: dependency cycle through ", mapped, "; not loaded");
    return nullptr;
  }
  const BundleConfig& bundle = *info->second;
  std::vector<std::string> taken;
  // The persistent flag passes down, so the dependencies of a persistent package stay loaded with
  // it.
  for (const std::string& dependency : bundle.Dependency) {
    if (LoadPackage(dependency, persistent)) {
      taken.push_back(dependency);
    }
  }
  ReadResult result = ReadPackage(bundle);
  loading_.erase(mapped);
  if (!result.package) {
    Log::Error(result.error);
    // Gives back exactly the references taken above; otherwise the dependencies would stay cached
    // with no owner.
    for (const std::string& dependency : taken) {
      UnloadPackage(dependency);
    }
    return nullptr;
  }
  if (const Entry existing = FindEntry(mapped)) {
    if (existing->Package) {
      Log::Error("Cache asset bundle duplicated! name:", mapped);
    } else {
      existing->Package = std::move(result.package);
      existing->Requested = false;
    }
    for (const std::string& dependency : taken) {
      UnloadPackage(dependency);
    }
    return existing->Package;
  }
  auto entry = std::make_shared<PackageCache>();
  entry->Name = mapped;
  entry->Package = std::move(result.package);
  entry->Persistent = persistent;
  // A counted entry starts with the reference of this caller; a persistent one needs none.
  entry->ReferenceCount = persistent ? 0 : 1;
  entry->DependenciesTaken = std::move(taken);
  package_cache_.emplace(mapped, entry);
  return entry->Package;
}

void ContentPackageController::LogMissingAsset(platform::LogLevel level, std::string_view package,
                                               std::string_view asset) {
  Log::Write(level, "Asset loading failed bundle:" + std::string(package) + ", asset:" + std::string(asset));
}

std::shared_ptr<LoadPackageOperations> ContentPackageController::LoadPackageAsync(std::string_view name,
                                                                                  bool persistent) {
  // The coroutine shares the handle, so the load runs to its end even if the caller drops its
  // copy.
  auto handle = std::make_shared<LoadPackageOperations>(std::string(name), persistent);
  StartTask(RunLoad(handle));
  return handle;
}

// Reads the file of a pending entry, called by whichever comes first, RunLoad or a synchronous
// LoadPackage. Clearing Requested up front is what keeps the other from reading it again.
void ContentPackageController::FinishRequest(const Entry& entry) {
  entry->Requested = false;
  // Looked up afresh by name, because SaveVersionData may have replaced the version data while the
  // request waited.
  const auto info = bundle_info_dict_.find(entry->Name);
  ReadResult result = info == bundle_info_dict_.end()
                          ? ReadResult{nullptr, "package " + entry->Name + ": left the version data"}
                          : ReadPackage(*info->second);
  if (entry->Removed) {
    // Released while its file was read: nothing is handed out, so nothing dangles.
    return;
  }
  if (!result.package) {
    Log::Error(result.error);
    // The reason is stored before the removal, since loads waiting on this entry see Removed and
    // then report Error.
    entry->Error = std::move(result.error);
    RemoveEntry(entry);
    return;
  }
  entry->Package = std::move(result.package);
}

// The first request for a name creates the entry and reads the file; later ones add their
// reference and wait on that entry. Anything can change across a co_await, so Removed is tested
// again after each wait.
platform::Task ContentPackageController::RunLoad(std::shared_ptr<LoadPackageOperations> handle) {
  const std::string mapped = GetBundleName(handle->BundleName());
  const Entry cached = FindEntry(mapped);
  if (cached) {
    Reference(*cached, handle->Persistent());
    // The wait ends either way: a finished read sets Package, while a failed read or a release
    // sets Removed. The local shared pointer keeps the entry readable after it has left the cache.
    while (!cached->Package && !cached->Removed) {
      co_await platform::NextFrame();
    }
    if (cached->Package) {
      handle->Complete(cached->Package);
    } else {
      handle->Fail(cached->Error.empty() ? "package " + mapped + ": released during its load"
                                         : cached->Error);
    }
    co_return;
  }
  const auto info = bundle_info_dict_.find(mapped);
  if (info == bundle_info_dict_.end()) {
    const std::string error =
        "Asset bundle loading asynchronous error! Bundle info not found by name: " + mapped;
    Log::Error(error);
    handle->Fail(error);
    co_return;
  }
  auto entry = std::make_shared<PackageCache>();
  entry->Name = mapped;
  entry->Persistent = handle->Persistent();
  entry->ReferenceCount = entry->Persistent ? 0 : 1;
  entry->Requested = true;
  // Cached before the first wait, so a second request for the same name joins this one instead of
  // reading the file twice.
  package_cache_.emplace(mapped, entry);
  // A copy, because the bundle belongs to the version data, which may be replaced during a wait.
  const std::vector<std::string> dependencies = info->second->Dependency;
  for (const std::string& dependency : dependencies) {
    if (entry->Removed) {
      break;
    }
    // A dependency already in the cache is referenced but not awaited, even if its own load is
    // still running. In a cycle, waiting here would leave both loads waiting for each other.
    if (const Entry loaded = FindEntry(GetBundleName(dependency))) {
      Reference(*loaded, handle->Persistent());
      entry->DependenciesTaken.push_back(dependency);
      continue;
    }
    auto nested = std::make_shared<LoadPackageOperations>(dependency, handle->Persistent());
    co_await RunLoad(nested);
    if (nested->Package()) {
      // The entry was released during the nested load and has already given back its listed
      // dependencies, so this late reference must be returned here.
      if (entry->Removed) {
        UnloadPackage(dependency);
      } else {
        entry->DependenciesTaken.push_back(dependency);
      }
    }
  }
  // The file is read on the frame after the request starts, as the engine's background read would.
  co_await platform::NextFrame();
  // Already cleared when a synchronous LoadPackage read the file in the meantime.
  if (entry->Requested) {
    FinishRequest(entry);
  }
  if (entry->Package && !entry->Removed) {
    handle->Complete(entry->Package);
  } else {
    handle->Fail(entry->Error.empty() ? "package " + mapped + ": released during its load" : entry->Error);
  }
}

// The caller must pass its own shared pointer, not the element of the map, because the erase
// destroys the cache's copy while the entry is still in use below.
void ContentPackageController::RemoveEntry(const Entry& entry) {
  entry->Removed = true;
  // The entry leaves the cache before its dependencies are released. If they depend on each other,
  // the nested release then no longer finds this entry and the recursion ends.
  package_cache_.erase(entry->Name);
  for (const std::string& dependency : entry->DependenciesTaken) {
    UnloadPackage(dependency);
  }
  entry->DependenciesTaken.clear();
}

// Unknown names are ignored. With a count of 3, releasing 2 leaves 1 and the package stays;
// releasing one more brings it to 0 and drops it. A count below 0 is treated like 0.
void ContentPackageController::UnloadPackage(std::string_view name, int count) {
  const Entry entry = FindEntry(GetBundleName(name));
  if (!entry) {
    return;
  }
  if (!entry->Persistent) {
    entry->ReferenceCount -= count;
  }
  if (entry->Persistent || entry->ReferenceCount > 0) {
    return;
  }
  // Drops only the cache's share: a caller that still holds the package can go on using it.
  entry->Package.reset();
  RemoveEntry(entry);
}

void ContentPackageController::UnloadAllPackages(bool include_persistent) {
  for (auto it = package_cache_.begin(); it != package_cache_.end();) {
    if (it->second->Persistent && !include_persistent) {
      ++it;
      continue;
    }
    // Entries go without RemoveEntry, whose nested releases could erase other entries while the
    // map is being walked. Removed still has to be set, or a load waiting on the entry would never
    // end.
    it->second->Removed = true;
    it->second->Package.reset();
    it = package_cache_.erase(it);
  }
}

// Answers from the version data alone; whether the file is there and sound is not looked at.
bool ContentPackageController::PackageExists(std::string_view name) const {
  return bundle_info_dict_.contains(GetBundleName(name));
}

// The pointer leads into the version data in force and is valid only until Init or SaveVersionData
// replaces it.
const std::vector<std::string>* ContentPackageController::GetPackageDependency(std::string_view name) const {
  const auto info = bundle_info_dict_.find(GetBundleName(name));
  return info == bundle_info_dict_.end() ? nullptr : &info->second->Dependency;
}

std::uint32_t ContentPackageController::GetPackageSize(std::string_view name) const {
  const auto info = bundle_info_dict_.find(GetBundleName(name));
  return info == bundle_info_dict_.end() ? 0u : info->second->Size;
}

// Also true while an asynchronous load is still waiting for its file, so it does not mean that the
// package can be used yet.
bool ContentPackageController::IsCached(std::string_view name) const {
  return FindEntry(GetBundleName(name)) != nullptr;
}

int ContentPackageController::ReferenceCount(std::string_view name) const {
  const Entry entry = FindEntry(GetBundleName(name));
  return entry ? entry->ReferenceCount : 0;
}

bool ContentPackageController::IsPersistent(std::string_view name) const {
  const Entry entry = FindEntry(GetBundleName(name));
  return entry && entry->Persistent;
}

// A running update holds a reference to the old client, so it is cancelled before the client is
// exchanged. Setting the same client again leaves the update alone.
void ContentPackageController::SetHttpClient(platform::IHttpClient* client) {
  if (client != http_client_) {
    CancelUpdate();
  }
  http_client_ = client;
}

void ContentPackageController::CheckUpdate(std::string_view remote_address) {
  // A second update (a developer restart) must not share counters or files with a stale one.
  CancelUpdate();
  if (http_client_ == nullptr) {
    Log::Warning("patch update: no http client; the packages in force stay");
    UpdateInfo info;
    info.bundleSizeUpdated = 1;
    info.bundleSize = 1;
    on_update_failed_.Raise(info);
    return;
  }
  // The run is shared between this member, which answers the queries, and the task that carries it
  // out.
  update_ = std::make_shared<PackageUpdateRun>(*this, *http_client_, std::string(remote_address));
  StartTask(PackageUpdateRun::Run(update_));
}

void ContentPackageController::StartUpdating() {
  if (update_) {
    update_->StartUpdating();
  }
}

bool ContentPackageController::NeedUpdate() const {
  return update_ && update_->NeedUpdate();
}

int ContentPackageController::CountToUpdate() const {
  return update_ ? update_->CountToUpdate() : 0;
}

// The run stays in update_ after the cancel, so NeedUpdate and CountToUpdate still ask it until
// CheckUpdate creates another.
void ContentPackageController::CancelUpdate() {
  if (update_) {
    update_->Cancel();
  }
}

bool ContentPackageController::SaveVersionData(VersionConfiguration data) {
  const std::string text = data.ToJsonText();
  // The text is parsed back before it is written, so a file that the next Init would reject never
  // replaces a good one.
  if (!VersionConfiguration::Parse(text, "version data to save")) {
    Log::Error("content packages: refused to save version data that would not load");
    return false;
  }
  const auto file = UpdatedVersionFile();
  if (!file) {
    return false;
  }
  std::error_code folder_error;
  std::filesystem::create_directories(file->parent_path(), folder_error);
  std::string error;
  if (folder_error || !platform::AtomicFile::Write(*file, text, error)) {
    Log::Error("content packages: cannot save the version data: ",
               folder_error ? folder_error.message() : error);
    return false;
  }
  // Only after the write has succeeded, so that the data in memory never runs ahead of the file on
  // disk.
  TakeVersionData(std::move(data));
  return true;
}

// The update is stopped first, as it works on this controller. Unloading then marks the entries
// removed, which ends the loads still waiting on them, and the base class finishes last.
void ContentPackageController::OnDestroy() {
  CancelUpdate();
  UnloadAllPackages(true);
  SingletonMono<ContentPackageController>::OnDestroy();
}

}  // namespace escape
