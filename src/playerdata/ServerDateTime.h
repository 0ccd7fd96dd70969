#pragma once

#include <functional>
#include <string>

#include "framework/DateTime.h"
#include "framework/SingletonMono.h"
#include "playerdata/ResultInfo.h"

namespace escape {

// A UTC clock set by the game service: the server's time at its answer, advanced by the engine's real time
// since then, so neither the device clock nor the time scale moves it. Until the first answer it is the
// device's UTC clock.
class ServerDateTime final : public SingletonMono<ServerDateTime> {
 public:
  static constexpr const char* REAL_TIME = "GetRealTime";

  // Nothing while a request is marked as running; callback_succ (may be empty) runs after a successful sync.
  void RequestRealTime(std::function<void()> callback_succ);

  // Seconds since 1970-01-01 UTC.
  double ServerTimeUtc() const;
  DateTime NetUtcTime() const;
  // NetUtcTime in the device's time zone.
  DateTime NetLocalTime() const;
  bool IsSynced() const { return is_server_time_synced_; }
  bool IsRequest() const { return is_request_; }

 private:
  void OnRealTimeResult(const ResultInfo& result, const std::function<void()>& callback_succ);
  double RealTimeSinceStartup() const;

  double server_time_start_timestamp_ = 0;
  double server_time_start_utc_ = 0;
  bool is_server_time_synced_ = false;
  bool is_request_ = false;
};

}  // namespace escape
