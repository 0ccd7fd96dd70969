/*
 * Keeps a clock anchored to the game service's answer. RequestRealTime sends one keyed request,
 * and its result goes to OnRealTimeResult, which stores the server's seconds together with the
 * engine time at that moment. ServerTimeUtc derives the current time from that pair, and the two
 * DateTime getters build on it. A refused answer leaves the pair untouched, so a clock synced
 * earlier keeps running.
 */
#include "playerdata/ServerDateTime.h"

#include <cmath>

#include "framework/DateTimeFormat.h"
#include "framework/TimeTool.h"
#include "platform/core/Clock.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/ParsingServerData.h"
#include "playerdata/RepeatRequestsManager.h"

namespace escape {
namespace {

constexpr int kRealTimeAttempts = 10;
constexpr float kRealTimeInterval = 1.0f;

}  // namespace

void ServerDateTime::RequestRealTime(std::function<void()> callback_succ) {
  if (is_request_) {
    return;
  }
  is_request_ = true;
  // The result can arrive after this object is gone, so the callback goes through a weak handle
  // and does nothing then.
  platform::WeakHandle<ServerDateTime> self(this);
  const auto http = RepeatRequestsManager::Instance().Create(
      REAL_TIME, platform::HttpMethod::Get, GameServiceConnection::Url("/common/time?format=yyyyMMddHHmmss"),
      [self, callback_succ = std::move(callback_succ)](const ResultInfo& result) {
        if (ServerDateTime* clock = self.Get()) {
          clock->OnRealTimeResult(result, callback_succ);
        }
      },
      kRealTimeAttempts, true, true, kRealTimeInterval);
  // Without a request no result will come to clear the flag, so it is cleared here; otherwise
  // every later call would return at once.
  if (!http) {
    is_request_ = false;
    return;
  }
  const platform::SecretText& token = GameServiceConnection::Settings().service_token;
  // A missing token only warns; the request is still sent, with an empty header value.
  if (token.IsEmpty()) {
    platform::Log::Warning("server time: the service token is not configured");
  }
  http->AddHeader("CommonServiceToken", token.Reveal());
  http->Send();
}

void ServerDateTime::OnRealTimeResult(const ResultInfo& result, const std::function<void()>& callback_succ) {
  // Cleared before the answer is judged, so that a failed or unreadable one does not block the
  // next RequestRealTime.
  is_request_ = false;
  const ServerDataRoot<std::string> root = ParsingServerData::ParsingData<std::string>(result);
  if (root.Code != 1 || !root.Data) {
    return;
  }
  // A time that does not read is no answer: taking the device's clock instead would pass a guess for the
  // server's word.
  const auto server_utc = DateTimeFormat::Parse(*root.Data, TimeTool::kFullFormat, DateTimeKind::Utc);
  if (!server_utc) {
    platform::Log::Error("server time: the answer \"", *root.Data, "\" is not a yyyyMMddHHmmss time");
    return;
  }
  // Both halves of the anchor are taken together and before the flag is set, because ServerTimeUtc
  // trusts them once it is true.
  server_time_start_utc_ = static_cast<double>(TimeTool::TotalSeconds(*server_utc));
  server_time_start_timestamp_ = RealTimeSinceStartup();
  is_server_time_synced_ = true;
  platform::Log::Info("NetUtcTime: ", DateTimeFormat::Format(NetUtcTime(), "yyyy/MM/dd HH:mm:ss"),
                      " NetLocalTime: ", DateTimeFormat::Format(NetLocalTime(), "yyyy/MM/dd HH:mm:ss"));
  if (callback_succ) {
    callback_succ();
  }
  RepeatRequestsManager::Instance().Abort(REAL_TIME);
}

// With an answer of 1000 s stored at engine time 50, a call at engine time 65 gives 65 - 50 + 1000
// = 1015.
double ServerDateTime::ServerTimeUtc() const {
  if (is_server_time_synced_) {
    return RealTimeSinceStartup() - server_time_start_timestamp_ + server_time_start_utc_;
  }
  return static_cast<double>(TimeTool::TotalSeconds(TimeTool::UtcNow()));
}

// Fractions of a second are dropped: 1015.9 becomes 1015, then 1015000 ms. A value that makes no
// DateTime gives ZeroUTC.
DateTime ServerDateTime::NetUtcTime() const {
  const auto milliseconds =
      static_cast<std::int64_t>(std::floor(ServerTimeUtc())) * DateTime::kMillisecondsPerSecond;
  return DateTime::FromMilliseconds(milliseconds, DateTimeKind::Utc).value_or(TimeTool::ZeroUTC());
}

// Shifts the UTC milliseconds by the zone offset and marks the result Local: 1015 s with an offset
// of 3600 s reads as 4615 s.
DateTime ServerDateTime::NetLocalTime() const {
  const std::int64_t offset_seconds = GetEngine().GetWallClock().ZoneOffsetSeconds();
  const std::int64_t milliseconds =
      NetUtcTime().MillisecondsSince1970() + offset_seconds * DateTime::kMillisecondsPerSecond;
  return DateTime::FromMilliseconds(milliseconds, DateTimeKind::Local).value_or(TimeTool::ZeroLocal());
}

double ServerDateTime::RealTimeSinceStartup() const {
  return GetEngine().GetClock().RealTimeSinceStartup();
}

}  // namespace escape
