#pragma once

namespace escape {

// The bridge start-up of the Android side (implemented by the bridges), run once per process.
class IAndroidStartUp {
 public:
  virtual ~IAndroidStartUp() = default;
  // Stage 1: analytics bridge, ad-revenue bridge, consent check; 2: the event bridge; 3: attribution; 4: the
  // social bridge.
  virtual void InitSdkStage(int stage) = 0;
  // The ad bridge's segment and initialisation, its logger and the ad manager.
  virtual void InitAdSdk(int play_days, bool is_subscriber) = 0;
};

}  // namespace escape
