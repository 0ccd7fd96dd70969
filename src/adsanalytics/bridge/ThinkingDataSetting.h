#pragma once

#include <string>

#include "platform/system/SecretText.h"

namespace escape {

// The event tracker's project key and receiving server, from the settings file.
struct ThinkingDataSetting {
  platform::SecretText AppKey;
  std::string ServerUrl;
};

}  // namespace escape
