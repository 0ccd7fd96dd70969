#pragma once

#include <string>

namespace escape {

// The loading bar's text: progress x 100 as "{0:##0.00}%", with a point whatever the global locale.
class LoadingProgressText {
 public:
  static std::string Format(float progress);
};

}  // namespace escape
