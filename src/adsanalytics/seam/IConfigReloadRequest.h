#pragma once

namespace escape {

// Asks start-up for a configuration reload at its next chance (first attribution data).
class IConfigReloadRequest {
 public:
  virtual ~IConfigReloadRequest() = default;
  virtual void RequestConfigReload() = 0;
};

}  // namespace escape
