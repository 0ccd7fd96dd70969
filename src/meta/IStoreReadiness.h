#pragma once

namespace escape {

// Whether the in-app store has finished starting and its price texts are final (IAPInitFinishedEvent has
// been posted).
class IStoreReadiness {
 public:
  virtual ~IStoreReadiness() = default;
  virtual bool IsInitialized() const = 0;
};

}  // namespace escape
