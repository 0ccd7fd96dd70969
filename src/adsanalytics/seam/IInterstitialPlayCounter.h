#pragma once

namespace escape {

// The spend counters' interstitial plays, kept by the store layer above.
class IInterstitialPlayCounter {
 public:
  virtual ~IInterstitialPlayCounter() = default;
  virtual void AddInterstitialPlayCount(int count) = 0;
};

}  // namespace escape
