#pragma once

#include <functional>
#include <string>

namespace escape {

// The attribution answers the game listens to; an empty callback ignores its answer.
struct AppsflyerConversionDelegate {
  std::function<void(const std::string&)> OnConversionDataSuccess;
  std::function<void(const std::string&)> OnConversionDataFail;
  std::function<void(const std::string&)> OnAppOpenAttribution;
  std::function<void(const std::string&)> OnAppOpenAttributionFailure;
};

}  // namespace escape
