#pragma once

#include "adsanalytics/seam/IInstallDataRequest.h"

namespace escape {

// The install-data GET through the game's HTTP request wrapper, which logs addresses without their query,
// with the header "accept: application/json".
class SeedInstallDataRequest final : public IInstallDataRequest {
 public:
  void Get(const std::string& url, std::function<void(std::optional<std::string> body)> on_answer) override;
};

}  // namespace escape
