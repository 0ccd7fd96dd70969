/*
 * Ground for the analytics and ad tests: the real SDK bridges and the event service run over a
 * simulated Android side that records their calls. What the service would ask of the game and its
 * tables is answered from plain public fields, which a test changes before it triggers an event.
 * The test then reads the outcome back through Sent() or the recorded calls.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adsanalytics/bridge/AppsflyerSDK.h"
#include "adsanalytics/bridge/FacebookMetaSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/bridge/ThinkingDataSDK.h"
#include "adsanalytics/seam/IAnalyticsContext.h"
#include "adsanalytics/seam/IAnalyticsTables.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/SimulatedAndroidSide.h"
#include "platform/core/Engine.h"
#include "playerdata/PlayerDataTestSupport.h"

namespace escape::test {

// Fixed answers of the subsystems above analytics.
class FixedAnalyticsContext final : public IAnalyticsContext {
 public:
  int ResourceVersion() const override { return resource_version; }
  // A layer without an entry in the map answers with no name. IsLayerVisible looks at the same
  // map, so adding one entry both names the top container and makes the layer visible.
  std::optional<std::string> LayerTopContainerName(int layer) const override {
    const auto found = top_containers.find(layer);
    return found == top_containers.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  bool IsLayerVisible(int layer) const override { return top_containers.contains(layer); }
  // A level that is not listed has difficulty 0.
  int LevelDifficultyOf(int level) const override {
    const auto found = difficulty_by_level.find(level);
    return found == difficulty_by_level.end() ? 0 : found->second;
  }
  LevelTargetInfo TargetInfo() const override { return target; }
  GemMix OrigionGemInfo() const override { return origin_gems; }
  GemMix RestGemInfo() const override { return rest_gems; }
  std::vector<std::string> StationOccupancyRates() const override { return occupancy; }
  bool IsRewardAdReady() const override { return reward_ready; }
  bool IsInterstitialReady() const override { return interstitial_ready; }
  AnalyticsDeviceInfo DeviceInfo() const override { return device; }

  int resource_version = 7;
  std::map<int, std::string> top_containers;
  std::map<int, int> difficulty_by_level;
  LevelTargetInfo target{20, 5, 0.25f, 3, 4};
  // These fractions are exact in binary, so they turn into text without rounding digits.
  GemMix origin_gems{{0.5f, 0.25f}, {4, 2}};
  GemMix rest_gems{{1.0f}, {1}};
  std::vector<std::string> occupancy{"0.5", "1"};
  bool reward_ready = false;
  bool interstitial_ready = true;
  AnalyticsDeviceInfo device{"device-1", "Pixel", "Android 14", "1.2.3"};
};

// Starts with no rows at all, so a test sees the effect of just the rows it adds. The getters
// return copies: changing a field later does not alter rows that were already fetched.
class AnalyticsTableRows final : public IAnalyticsTables {
 public:
  std::vector<CfgLogAdRevenue> AdRevenueRows() const override { return ad_revenue; }
  std::vector<FireBaseAdUpAdRevenue> FirebaseRevenueRows() const override { return firebase_revenue; }
  std::vector<CfgLogCountTriggerPoint> CountTriggerRows() const override { return count_triggers; }
  std::vector<std::string> FacebookEventNames() const override { return facebook_names; }
  std::vector<std::string> FirebaseLevelPoints() const override { return firebase_levels; }

  std::vector<CfgLogAdRevenue> ad_revenue;
  std::vector<FireBaseAdUpAdRevenue> firebase_revenue;
  std::vector<CfgLogCountTriggerPoint> count_triggers;
  std::vector<std::string> facebook_names;
  std::vector<std::string> firebase_levels;
};

// Player records in memory, the simulated Android side and the analytics service over it.
class AnalyticsTest : public PlayerDataTest {
 protected:
  // The events and user properties the services were sent, as call lines.
  std::vector<std::string> Sent() const {
    std::vector<std::string> lines;
    for (const platform::AndroidCall& call : side_.Calls()) {
      // Picks calls by method name alone, whichever class they went to. Starts, instance fetches
      // and crash keys are left out. The names differ from one another, so a call is listed at
      // most once, and the order of sending is kept.
      static const char* const kSends[] = {"logEvent", "track",       "sendEvent", "logAppEvent",
                                           "userSet",  "userSetOnce", "userAdd",   "timeEvent"};
      for (const char* send : kSends) {
        if (call.method == send) {
          lines.push_back(call.Text());
        }
      }
    }
    return lines;
  }

  // The order of these members matters. They are built from top to bottom and destroyed in
  // reverse, so the dispatcher exists before the Android side that uses it, and the bridges,
  // context and tables exist before the event service. Moving a user above what it refers to would
  // hand it an object not yet built.
  platform::Engine engine_;
  platform::AndroidMessageDispatcher dispatcher_;
  platform::SimulatedAndroidSide side_{dispatcher_};
  ThinkingDataSDK tracker_{side_};
  FirebaseSDK firebase_{side_};
  AppsflyerSDK appsflyer_{side_, dispatcher_, engine_};
  FacebookMetaSDK facebook_{side_, dispatcher_, engine_};
  FixedAnalyticsContext context_;
  AnalyticsTableRows tables_;
  TrackEvent events_{{tracker_, firebase_, appsflyer_, facebook_}, context_, tables_};
};

}  // namespace escape::test
