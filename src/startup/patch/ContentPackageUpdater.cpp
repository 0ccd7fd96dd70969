/*
 * Finds and installs a newer package set during loading, in two coroutine steps that yield their
 * progress. LoadVersionInfo fetches the version number from the patch storage and, when it is
 * higher than the controller's, hands CheckUpdate to the loading manager as a further process.
 * CheckUpdate starts the controller's update and then only watches it: the handlers held by
 * UpdateSubscriptions write update_progress_ and update_finished_, and the loop yields the first
 * until the second is set. A probe without a usable number is logged and loading goes on.
 */
#include "startup/patch/ContentPackageUpdater.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "startup/loading/GameLoadingManager.h"
#include "startup/package/ContentPackageController.h"

namespace escape {
namespace {

// A 32-bit number takes at most 11 characters with its sign; the rest leaves room for blanks
// around it.
constexpr std::size_t kMaxVersionNumberBytes = 64;

// The decimal number of the probe's answer; surrounding blanks and line ends, as an editor leaves them, are
// allowed.
std::optional<std::int32_t> ParseVersionNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end must be compared too: "
  // 42\r\n" gives 42, while "42a", an empty text and 3000000000, which overflows, give nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

// The four subscriptions of a patch process, removed however the process ends.
class UpdateSubscriptions {
 public:
  // The handlers keep references to the controller, progress and finished, so all three must
  // outlive this object.
  UpdateSubscriptions(ContentPackageController& controller, float& progress, bool& finished)
      : controller_(controller) {
    all_updated_ = controller.OnAllUpdated().Add([&finished](const UpdateInfo&) { finished = true; });
    update_failed_ = controller.OnUpdateFailed().Add([&finished](const UpdateInfo&) { finished = true; });
    // PackageUpdateRun waits after raising this event until it is permitted to download; the
    // handler answers at once, without asking the player.
    update_needed_ = controller.OnUpdateNeeded().Add([&controller, &progress](std::uint32_t) {
      controller.StartUpdating();
      progress = 0.0f;
    });
    one_updated_ = controller.OnOneUpdated().Add([&progress](const UpdateInfo& info) {
      // Entries of size 0 make a total of 0: the bar then stays where it is.
      if (info.totalSize != 0) {
        progress = static_cast<float>(info.totalSizeUpdated) / static_cast<float>(info.totalSize);
      }
    });
  }
  ~UpdateSubscriptions() {
    controller_.OnAllUpdated().Remove(all_updated_);
    controller_.OnUpdateFailed().Remove(update_failed_);
    controller_.OnUpdateNeeded().Remove(update_needed_);
    controller_.OnOneUpdated().Remove(one_updated_);
  }
  UpdateSubscriptions(const UpdateSubscriptions&) = delete;
  UpdateSubscriptions& operator=(const UpdateSubscriptions&) = delete;

 private:
  ContentPackageController& controller_;
  int all_updated_ = 0;
  int update_failed_ = 0;
  int update_needed_ = 0;
  int one_updated_ = 0;
};

}  // namespace

ContentPackageUpdater::ContentPackageUpdater(ContentPackageController& controller,
                                             platform::IHttpClient& client, PatchStorage storage,
                                             const platform::Clock& clock, std::function<bool()> is_reachable)
    : controller_(controller),
      client_(client),
      storage_(std::move(storage)),
      clock_(clock),
      is_reachable_(std::move(is_reachable)) {}

platform::ProgressTask ContentPackageUpdater::LoadVersionInfo() {
  if (is_reachable_ && !is_reachable_()) {
    co_return;
  }
  // Shared with the callback, so a completion that comes after this coroutine has ended still
  // writes to live memory.
  auto answer = std::make_shared<std::optional<platform::HttpResult>>();
  platform::HttpRequest request;
  request.url = storage_.VersionNumberUrl();
  request.timeout = std::chrono::milliseconds(static_cast<int>(kProbeTimeOut * 1000));
  request.max_body_bytes = kMaxVersionNumberBytes;
  const platform::HttpRequestId id =
      client_.Send(std::move(request), [answer](const platform::HttpResult& result) { *answer = result; });
  double timer = 0;
  while (!*answer) {
    timer += clock_.UnscaledDeltaTime();
    if (timer >= kProbeTimeOut) {
      break;
    }
    const auto progress = client_.GetProgress(id);
    // The total can be unknown or 0; the bar then shows 0 instead of dividing by it.
    co_yield progress && progress->total_bytes > 0
        ? static_cast<float>(progress->received_bytes) / static_cast<float>(progress->total_bytes)
        : 0.0f;
  }
  if (!*answer) {
    client_.Abort(id);
    platform::Log::Info("patch probe: no answer within 3 s; no update");
  } else if (!(*answer)->IsSuccess()) {
    platform::Log::Info("patch probe: no version number from the patch storage; no update");
  } else if (const auto number = ParseVersionNumber((*answer)->response.body); !number) {
    // An equal or lower remote number matches no branch and starts nothing.
    platform::Log::Warning("patch probe: the answer is not a version number; no update");
  } else if (controller_.VersionNumber() < *number) {
    platform::Log::Info("patch probe: version ", *number, " is newer than ", controller_.VersionNumber());
    GameLoadingManager::Instance().CreateLoadingProcess([this] { return CheckUpdate(); });
  }
  co_yield 1.0f;
}

platform::ProgressTask ContentPackageUpdater::CheckUpdate() {
  co_yield 0.0f;
  // Reset before subscribing, or a second run would see the finished flag of the first and end at
  // once.
  update_finished_ = false;
  update_progress_ = 0.0f;
  {
    // Subscribed before the update starts, so that no early event is missed; the inner scope
    // removes the handlers before the last yield.
    const UpdateSubscriptions subscriptions(controller_, update_progress_, update_finished_);
    controller_.CheckUpdate(storage_.RemoteVersionAddress());
    while (!update_finished_) {
      co_yield update_progress_;
    }
  }
  co_yield 1.0f;
}

}  // namespace escape
