/*
 * Finishes a download held in a temporary file beside its target; the target changes only through
 * the final rename. Each function derives the temporary path from the target, so the check, the
 * move and the clean-up agree on it.
 */
#include "platform/http/HttpDownloadFile.h"

#include "platform/core/GuardedCall.h"

namespace platform {

std::filesystem::path TemporaryDownloadFile(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

void DiscardDownload(const std::filesystem::path& target) {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, and a file that was never written is
  // no error.
  std::filesystem::remove(TemporaryDownloadFile(target), ignored);
}

void SettleDownload(const std::filesystem::path& target, const HttpDownloadCheck& check, HttpResult& result) {
  const std::filesystem::path temporary = TemporaryDownloadFile(target);
  if (!result.IsSuccess()) {
    // The result keeps its state and status: a 404 stays Finished.
    DiscardDownload(target);
    return;
  }
  // With a check this starts false, so a check that never returns a verdict leaves the download
  // refused.
  bool accepted = !check;
  if (check) {
    GuardedCall([&] { accepted = check(temporary); },
                [&] { return "http download check of " + target.string(); });
  }
  if (!accepted) {
    DiscardDownload(target);
    result.state = HttpResultState::Failed;
    result.error = "the downloaded file failed its check";
    return;
  }
  // A rename within one folder replaces the target in one step: readers see the old file or the new one.
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    DiscardDownload(target);
    result.state = HttpResultState::Failed;
    result.error = "cannot move the download into place: " + error.message();
  }
}

}  // namespace platform
