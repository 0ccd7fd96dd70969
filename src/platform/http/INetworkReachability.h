#pragma once

namespace platform {

// The device's internet reachability as the game asks it: cheap to call every frame, never blocks.
class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace platform
