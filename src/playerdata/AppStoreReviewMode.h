#pragma once

#include "playerdata/RemoteReviewModeLoader.h"

namespace escape {

// Whether the installed version is under store review; off until the loading sequence sets it.
class AppStoreReviewMode {
 public:
  // On exactly for ResultType::On.
  static void Set(RemoteReviewModeLoader::ResultType result);
  static bool IsOn() { return is_on_; }
  static void Reset() { is_on_ = false; }

 private:
  static inline bool is_on_ = false;
};

}  // namespace escape
