/*
 * Keeps one process-wide flag; each call replaces the former state and logs the new one, on as a
 * warning.
 */
#include "playerdata/AppStoreReviewMode.h"

#include "platform/core/Log.h"

namespace escape {

void AppStoreReviewMode::Set(RemoteReviewModeLoader::ResultType result) {
  is_on_ = result == RemoteReviewModeLoader::ResultType::On;
  if (is_on_) {
    platform::Log::Warning("ReviewMode Is On !!!!!!");
  } else {
    platform::Log::Info("ReviewMode is off");
  }
}

}  // namespace escape
