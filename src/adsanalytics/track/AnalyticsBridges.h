#pragma once

namespace escape {

class AppsflyerSDK;
class FacebookMetaSDK;
class FirebaseSDK;
class ThinkingDataSDK;

// The services the analytics sinks reach; none is owned, all outlive the analytics.
struct AnalyticsBridges {
  ThinkingDataSDK& Tracker;
  FirebaseSDK& Firebase;
  AppsflyerSDK& Appsflyer;
  FacebookMetaSDK& Facebook;
};

}  // namespace escape
