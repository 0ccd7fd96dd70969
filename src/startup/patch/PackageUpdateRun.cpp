/*
 * Carries one patch update from the remote version data to the saved merge. Run is the driver: it
 * fetches and checks the data, builds update_list_, waits for permission and starts up to six
 * download chains. Each chain goes from UpdateFile to StartDownload to OnDownloaded and back to
 * UpdateFile, until the last completion leads to Merge. Run meanwhile only counts download time,
 * frame by frame, until finished_ is set. Success and failure both end in FinishUpdate, which
 * raises the closing event; Cancel sets the flags itself and raises none.
 */
#include "startup/patch/PackageUpdateRun.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/UrlForLog.h"
#include "platform/system/Digest.h"
#include "platform/task/TaskAwaitables.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/ContentPackageNames.h"
#include "startup/patch/PatchStorage.h"

namespace escape {
namespace {

using platform::Log;

// Room left on the disk beyond the downloads, so the version data and the player's records can still be
// written.
constexpr std::uint64_t kSpareDiskBytes = 16 * 1024 * 1024;

// The size is compared first because it is cheap, while the digest needs the whole file read. A
// missing or unreadable file counts as not matching.
bool HasSizeAndDigest(const std::filesystem::path& file, const BundleConfig& bundle) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size != bundle.Size) {
    return false;
  }
  const auto digest = platform::Digest::Md5HexOfFile(file);
  return digest && *digest == bundle.MD5;
}

// A finished request can still be unsuccessful, and then its HTTP status tells why; for the other
// states the state's name and error text do.
std::string ResultText(const platform::HttpResult& result) {
  if (result.state == platform::HttpResultState::Finished) {
    return "status " + std::to_string(result.response.status);
  }
  return std::string(platform::HttpResultStateName(result.state)) + " (" + result.error + ")";
}

}  // namespace

PackageUpdateRun::PackageUpdateRun(ContentPackageController& controller, platform::IHttpClient& client,
                                   std::string remote_address)
    : controller_(controller), client_(client), remote_address_(std::move(remote_address)) {}

platform::Task PackageUpdateRun::Run(std::shared_ptr<PackageUpdateRun> run) {
  // The coroutine's parameter owns the run; self_ is weak, so that download callbacks can reach
  // the run without prolonging its life.
  run->self_ = run;
  const platform::Clock& clock = run->controller_.GetEngine().GetClock();
  if (!PatchStorage::IsAcceptedAddress(run->remote_address_)) {
    run->Fail("the remote address is not https (plain http only to this machine)");
    co_return;
  }
  auto answer = std::make_shared<std::optional<platform::HttpResult>>();
  platform::HttpRequest request;
  request.url = run->remote_address_ + std::string(ContentPackageController::kSuffix);
  request.timeout = std::chrono::milliseconds(static_cast<int>(kRemoteVersionLoadTimeOut * 1000));
  request.max_body_bytes = VersionConfiguration::kMaxBytes;
  run->remote_request_ = run->client_.Send(
      std::move(request), [answer](const platform::HttpResult& result) { *answer = result; });
  double timer = 0;
  // Cancel can come during any wait for a frame, so the flag is tested here and again after the
  // loop, before the answer is used.
  while (!*answer && timer < kRemoteVersionLoadTimeOut && !run->cancelled_) {
    co_await platform::NextFrame();
    timer += clock.UnscaledDeltaTime();
  }
  if (run->cancelled_) {
    co_return;
  }
  if (!*answer) {
    run->client_.Abort(*run->remote_request_);
    run->Fail("the remote version data did not arrive within 5 s");
    co_return;
  }
  // The request is complete, so StopDownloads must no longer try to abort it.
  run->remote_request_.reset();
  if (!(*answer)->IsSuccess()) {
    run->Fail("the remote version data could not be fetched: " + ResultText(**answer));
    co_return;
  }
  if (!run->AcceptRemote((*answer)->response.body)) {
    co_return;
  }
  // Being up to date counts as success: listeners get OnAllUpdated without OnUpdateNeeded before
  // it.
  if (!run->NeedUpdate()) {
    run->FinishUpdate(true);
    co_return;
  }
  if (!run->MakeUpdateList()) {
    co_return;
  }
  // With nothing to download no permission is asked, but the run still goes on to Merge, since the
  // version number or dependencies may have changed.
  if (run->total_size_ != 0) {
    run->controller_.OnUpdateNeeded().Raise(run->total_size_);
    while (!run->updating_permitted_ && !run->cancelled_) {
      co_await platform::NextFrame();
    }
  }
  // One chain per package up to the limit: 2 packages give 2 chains, 8 give 6. An empty list still
  // needs one chain, because only UpdateFile leads to Merge; without it the loop below would never
  // end.
  const std::size_t chains =
      std::max<std::size_t>(1, std::min<std::size_t>(run->update_list_.size(), kMaxDownloader));
  for (std::size_t i = 0; i < chains && !run->finished_; ++i) {
    run->UpdateFile();
  }
  while (!run->finished_) {
    co_await platform::NextFrame();
    run->WatchDownloads(clock.UnscaledDeltaTime());
  }
}

bool PackageUpdateRun::AcceptRemote(std::string_view body) {
  remote_ = VersionConfiguration::Parse(body, "remote " + platform::UrlForLog(remote_address_));
  if (!remote_) {
    Fail("the remote version data is refused");
    return false;
  }
  const VersionConfiguration& local = controller_.LocalVersionConfiguration();
  // Merge keeps the local folder, so packages of another folder would be saved under a path that
  // does not fit them.
  if (remote_->BundleRelativePath != local.BundleRelativePath) {
    Fail("the remote version data names another package folder");
    return false;
  }
  for (const BundleConfig& bundle : remote_->Bundles) {
    if (!controller_.UpdatedPackageFile(bundle, *remote_)) {
      Fail("package " + bundle.Name + " would be written outside the download folder");
      return false;
    }
  }
  // What the merge would save must be what the next start accepts: checked now, before any download.
  VersionConfiguration merged = local;
  merged.Merge(*remote_);
  if (!VersionConfiguration::Parse(merged.ToJsonText(), "merged version data")) {
    Fail("the remote version data does not merge into valid version data");
    return false;
  }
  return true;
}

// Local 12 against remote 13 needs an update, and 12 against 12 only with the repair flag set. A
// lower remote number is ignored unless that flag is set.
bool PackageUpdateRun::NeedUpdate() const {
  const VersionConfiguration& local = controller_.LocalVersionConfiguration();
  return remote_ && (local.VersionNum < remote_->VersionNum || local.NeedFixBundles);
}

bool PackageUpdateRun::MakeUpdateList() {
  // Summed in 64 bits so that the sum cannot wrap before it is compared with the 32-bit limit of
  // total_size_. As each listed package is counted once, total_size_updated_ then stays within 32
  // bits as well.
  std::uint64_t total = 0;
  const VersionConfiguration& local = controller_.LocalVersionConfiguration();
  for (const BundleConfig& bundle : remote_->Bundles) {
    const BundleConfig* known = local.Find(bundle.Name);
    // Skipped when the digest in force is the same or a whole file is already in place. A package
    // the local data does not know is always listed.
    if (known != nullptr && (known->MD5 == bundle.MD5 || IsDownloadedAlready(bundle))) {
      continue;
    }
    update_list_.push_back(bundle);
    total += bundle.Size;
  }
  if (total > std::numeric_limits<std::uint32_t>::max()) {
    Fail("the packages to download add up to more than 4 GiB");
    return false;
  }
  if (!HasRoomFor(total)) {
    Fail("not enough room on the disk for " + std::to_string(total) + " bytes of packages");
    return false;
  }
  total_size_ = static_cast<std::uint32_t>(total);
  return true;
}

bool PackageUpdateRun::IsDownloadedAlready(const BundleConfig& bundle) const {
  // A file of an earlier, unfinished update is reused only when it is whole.
  const auto file = controller_.UpdatedPackageFile(bundle, *remote_);
  return file && HasSizeAndDigest(*file, bundle);
}

bool PackageUpdateRun::HasRoomFor(std::uint64_t bytes) const {
  std::error_code error;
  const std::filesystem::path folder = controller_.UpdatedVersionFile()->parent_path();
  // The free space can only be asked of an existing path, so the folder is made first. The call to
  // space sets the error anew, so only its own outcome counts below.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  // A disk that cannot tell is tried; the writes themselves then fail cleanly when it is full.
  return error || space.available >= bytes + kSpareDiskBytes;
}

// Takes the next package or, when none is left, merges once all have arrived. With 8 packages and
// 6 chains, the first two completions start the seventh and eighth; the next five find nothing to
// start and a count below 8, and the last one merges.
void PackageUpdateRun::UpdateFile() {
  if (updating_index_ < update_list_.size()) {
    StartDownload(updating_index_++);
    return;
  }
  if (num_bundles_updated_ == static_cast<std::int32_t>(update_list_.size())) {
    Merge();
  }
}

void PackageUpdateRun::StartDownload(std::size_t index) {
  const BundleConfig& bundle = update_list_[index];
  UpdateInfo start = Info(&bundle);
  // Info reports the package as complete, which is not yet true at the start.
  start.bundleSizeUpdated = 0;
  controller_.OnOneUpdateStart().Raise(start);
  // A handler of the event may have cancelled the run.
  if (finished_) {
    return;
  }
  const std::filesystem::path target = *controller_.UpdatedPackageFile(bundle, *remote_);
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) {
    Fail("cannot create the folder of package " + bundle.Name + ": " + error.message());
    return;
  }
  auto download = std::make_shared<Download>();
  // Registered before the request is made, because OnDownloaded ignores an index without an entry.
  downloads_[index] = download;
  platform::HttpRequest request;
  request.url = PatchStorage::PackageUrl(remote_address_, bundle);
  request.timeout = std::chrono::milliseconds(static_cast<int>(kDownloadTimeOut * 1000));
  request.max_body_bytes = bundle.Size;
  // Judges the temporary file before it takes the target's name. The lambda holds its own copy of
  // the package and shares the Download, so it does not depend on the run; check_failed lets
  // OnDownloaded tell a bad file from a failed transfer.
  const auto check = [download, bundle](const std::filesystem::path& temporary) {
    download->check_failed = !HasSizeAndDigest(temporary, bundle);
    return !download->check_failed;
  };
  download->id = client_.Download(std::move(request), target, check,
                                  [weak = self_, index](const platform::HttpResult& result) {
                                    if (const auto run = weak.lock()) {
                                      run->OnDownloaded(index, result);
                                    }
                                  });
}

void PackageUpdateRun::OnDownloaded(std::size_t index, const platform::HttpResult& result) {
  const auto found = downloads_.find(index);
  // Completions of aborted downloads end here, since StopDownloads has emptied the map.
  if (finished_ || found == downloads_.end()) {
    return;
  }
  const std::shared_ptr<Download> download = found->second;
  downloads_.erase(found);
  const BundleConfig& bundle = update_list_[index];
  if (!result.IsSuccess()) {
    Fail(download->check_failed
             ? "package " + bundle.Name + " does not match its size and MD5"
             : "package " + bundle.Name + " could not be downloaded: " + ResultText(result));
    return;
  }
  // Counted before the event is raised, so the totals in Info include this package.
  total_size_updated_ += bundle.Size;
  ++num_bundles_updated_;
  controller_.OnOneUpdated().Raise(Info(&bundle));
  // A handler may have cancelled the run, and then no further download may start.
  if (!finished_) {
    UpdateFile();
  }
}

void PackageUpdateRun::WatchDownloads(double real_seconds) {
  for (auto& [index, download] : downloads_) {
    // Each download has its own 60 seconds, counted from its start and not from that of the
    // update.
    download->elapsed += real_seconds;
    if (download->elapsed >= kDownloadTimeOut) {
      // Completes as aborted on the next poll, which fails the update.
      client_.Abort(download->id);
    }
  }
}

void PackageUpdateRun::Merge() {
  // A package that matches its digest may still be one this game cannot open (built with another key):
  // then nothing is put in force. Those kept from an earlier run are checked as well.
  const VersionConfiguration& local = controller_.LocalVersionConfiguration();
  for (const BundleConfig& bundle : remote_->Bundles) {
    const BundleConfig* known = local.Find(bundle.Name);
    if (known != nullptr && known->MD5 == bundle.MD5) {
      continue;
    }
    const std::filesystem::path file = *controller_.UpdatedPackageFile(bundle, *remote_);
    if (const std::string problem = controller_.CheckPackageFile(bundle, file); !problem.empty()) {
      std::error_code error;
      // Its size and digest match, so a later run would take the file as already downloaded if it
      // stayed.
      std::filesystem::remove(file, error);
      Fail(problem);
      return;
    }
  }
  VersionConfiguration merged = local;
  merged.Merge(*remote_);
  // Saving comes last, after every changed package has passed its check, so a failure above leaves
  // the saved data as it was.
  if (!controller_.SaveVersionData(std::move(merged))) {
    Fail("the merged version data could not be saved");
    return;
  }
  Log::Info("patch update: version ", remote_->VersionNum, " in force, ", num_bundles_updated_,
            " packages downloaded");
  FinishUpdate(true);
}

void PackageUpdateRun::StopDownloads() {
  // Aborting completes on a later poll, which finds nothing left to do here.
  const auto downloads = std::exchange(downloads_, {});
  for (const auto& [index, download] : downloads) {
    client_.Abort(download->id);
  }
  if (remote_request_) {
    client_.Abort(*remote_request_);
    remote_request_.reset();
  }
}

// Both flags are needed: cancelled_ ends the waits for the answer and for permission, finished_
// ends the download loop and makes late completions return.
void PackageUpdateRun::Cancel() {
  if (finished_) {
    return;
  }
  cancelled_ = true;
  finished_ = true;
  StopDownloads();
}

// Only the first failure is reported; later ones, or one after Cancel, return at once. Downloads
// are stopped before the event, so its handlers see none running.
void PackageUpdateRun::Fail(const std::string& reason) {
  if (finished_) {
    return;
  }
  Log::Warning("patch update failed: ", reason, "; the packages in force stay");
  StopDownloads();
  FinishUpdate(false);
}

void PackageUpdateRun::FinishUpdate(bool success) {
  // Set before the event, so that a handler calling Cancel changes nothing.
  finished_ = true;
  UpdateInfo info = Info(nullptr);
  // No single package is meant here; 1 of 1 reads as complete and avoids a division by 0.
  info.bundleSizeUpdated = 1;
  info.bundleSize = 1;
  (success ? controller_.OnAllUpdated() : controller_.OnUpdateFailed()).Raise(info);
}

UpdateInfo PackageUpdateRun::Info(const BundleConfig* bundle) const {
  return {.bundleName = bundle ? bundle->Name : std::string(),
          .bundleSizeUpdated = bundle ? bundle->Size : 0,
          .bundleSize = bundle ? bundle->Size : 0,
          .totalSizeUpdated = total_size_updated_,
          .totalSize = total_size_,
          .numBundleUpdated = num_bundles_updated_,
          .numBundle = static_cast<std::int32_t>(update_list_.size())};
}

}  // namespace escape
