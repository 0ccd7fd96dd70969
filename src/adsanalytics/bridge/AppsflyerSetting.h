#pragma once

#include <string>

#include "platform/system/SecretText.h"

namespace escape {

// The attribution settings; the dev key comes from the settings file, never from code, and is never logged.
struct AppsflyerSetting {
  platform::SecretText AndroidAppKey;
  // The provider's install-data host ("https://..."), a setting of the build.
  std::string InstallDataHost;
};

}  // namespace escape
