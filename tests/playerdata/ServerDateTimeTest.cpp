/*
 * Drives ServerDateTime against a local endpoint that answers with the time as fourteen digits,
 * and checks the clock before, during and after synchronising. RequestRealTime starts a request,
 * Pump completes it, and the outcome shows in IsSynced, IsRequest and the entry
 * RepeatRequestsManager holds. The fixture's handler records what the server received and answers
 * with whatever the last Answer call stored.
 */
#include "playerdata/ServerDateTime.h"

#include "playerdata/GameServiceTestBed.h"
#include "playerdata/RepeatRequestsManager.h"

#include "framework/TimeTool.h"
#include "platform/core/ManualWallClock.h"

#include <cmath>

namespace escape {
namespace {

// Seconds from 1970 to 2024-01-01 00:00:00 UTC: 19723 days of 86400 seconds.
constexpr double k20240101 = 1704067200;

class ServerDateTimeTest : public testing::GameServiceTestBed {
 protected:
  // The answer may change between requests; the server reads it while no transfer runs.
  void Answer(int status, std::string body) {
    status_ = status;
    body_ = std::move(body);
    // The route is registered once; later calls only change the stored fields, which the handler
    // reads through this when a request arrives.
    if (serving_) {
      return;
    }
    serving_ = true;
    server_.Server().Get("/common/time",
                         [this](const httplib::Request& request, httplib::Response& response) {
                           ++hits_;
                           format_ = request.get_param_value("format");
                           token_ = request.get_header_value("CommonServiceToken");
                           // The count exposes a token that was added a second time to a reused
                           // request, which the value alone would not show.
                           token_count_ = request.get_header_value_count("CommonServiceToken");
                           response.status = status_;
                           response.set_content(body_, "application/json");
                         });
  }

  bool serving_ = false;
  int status_ = 200;
  std::string body_;

  std::string format_;
  std::string token_;
  std::size_t token_count_ = 0;
};

TEST_F(ServerDateTimeTest, BeforeAnyAnswerTheClockIsTheDevicesUtc) {
  const ServerDateTime& clock = ServerDateTime::Instance();
  EXPECT_FALSE(clock.IsSynced());
  EXPECT_EQ(clock.NetUtcTime(),
            *DateTime::FromMilliseconds(platform::ManualWallClock::kDefaultStartUtcMilliseconds,
                                        DateTimeKind::Utc));
  EXPECT_EQ(clock.ServerTimeUtc(), static_cast<double>(TimeTool::TotalSeconds(TimeTool::UtcNow())));
}

TEST_F(ServerDateTimeTest, AnAnswerSetsTheClockWhichThenFollowsRealTimeNotTheDeviceClock) {
  Answer(200, R"({"code":1,"msg":"","data":"20240101000000"})");
  // The device clock has its own start date and a zone offset of 3600 seconds, so a server time
  // taken from it by mistake would not match the answer.
  engine_.SetWallClock(std::make_unique<platform::ManualWallClock>(
      platform::ManualWallClock::kDefaultStartUtcMilliseconds, 3600, &engine_.GetClock()));
  // The engine clock is moved off its start before the sync, so a clock that forgot to subtract
  // the moment of the answer would be 2.5 seconds out.
  engine_.Step(2.5);
  int synced_calls = 0;
  ServerDateTime::Instance().RequestRealTime([&] { ++synced_calls; });
  EXPECT_TRUE(ServerDateTime::Instance().IsRequest());
  Pump();

  ServerDateTime& clock = ServerDateTime::Instance();
  ASSERT_TRUE(clock.IsSynced());
  EXPECT_EQ(synced_calls, 1);
  EXPECT_FALSE(clock.IsRequest());
  EXPECT_EQ(format_, "yyyyMMddHHmmss");
  EXPECT_EQ(token_, "0123456789abcdef0123456789abcdef");
  EXPECT_NEAR(clock.ServerTimeUtc(), k20240101, 1e-9);

  // Engine time alone moves the synced clock: five seconds more give 00:00:05 without another
  // request.
  engine_.Step(5.0);
  EXPECT_NEAR(clock.ServerTimeUtc(), k20240101 + 5, 1e-9);
  EXPECT_EQ(clock.NetUtcTime(), *DateTime::FromCalendar(2024, 1, 1, 0, 0, 5, 0, DateTimeKind::Utc));
  // The device's zone is an hour ahead.
  EXPECT_EQ(clock.NetLocalTime(), *DateTime::FromCalendar(2024, 1, 1, 1, 0, 5, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.NetLocalTime().Kind(), DateTimeKind::Local);
  // Success removes the repeat entry, so nothing is left to be sent again.
  EXPECT_EQ(RepeatRequestsManager::Instance().Find(ServerDateTime::REAL_TIME), nullptr);
}

TEST_F(ServerDateTimeTest, TheTimeMayComeAsABareNumber) {
  // Here data is a JSON number too large for 32 bits; its digits read as 2024-01-31 23:59:59.
  Answer(200, R"({"code":1,"data":20240131235959})");
  ServerDateTime::Instance().RequestRealTime(nullptr);
  Pump();
  ASSERT_TRUE(ServerDateTime::Instance().IsSynced());
  EXPECT_EQ(ServerDateTime::Instance().NetUtcTime(),
            *DateTime::FromCalendar(2024, 1, 31, 23, 59, 59, 0, DateTimeKind::Utc));
}

TEST_F(ServerDateTimeTest, AnswersThatAreNoTimeLeaveTheClockUnsyncedAndEndTheRequest) {
  // In turn: a code other than 1, no data, a time with separators, a month 13, and a body that
  // does not parse. Each arrives with status 200.
  const std::vector<std::string> bodies = {
      R"({"code":0,"msg":"denied","data":"20240101000000"})",
      R"({"code":1})",
      R"({"code":1,"data":"2024-01-01 00:00:00"})",
      R"({"code":1,"data":"20241301000000"})",
      "not json",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    Answer(200, body);
    int synced_calls = 0;
    ServerDateTime::Instance().RequestRealTime([&] { ++synced_calls; });
    Pump();
    EXPECT_FALSE(ServerDateTime::Instance().IsSynced());
    EXPECT_FALSE(ServerDateTime::Instance().IsRequest());
    EXPECT_EQ(synced_calls, 0);
    // A successful HTTP answer ends the request whatever it held.
    EXPECT_EQ(RepeatRequestsManager::Instance().Find(ServerDateTime::REAL_TIME), nullptr);
  }
}

TEST_F(ServerDateTimeTest, FailedTransfersAreRetriedAndASecondRequestDuringThePauseReusesTheEntry) {
  // A status of 500 counts as a failed transfer, so the entry stays in the manager for another
  // attempt.
  Answer(500, "");
  ServerDateTime& clock = ServerDateTime::Instance();
  clock.RequestRealTime(nullptr);
  // A second request while the first is in flight does nothing.
  clock.RequestRealTime(nullptr);
  Pump();
  EXPECT_EQ(hits_.load(), 1);
  EXPECT_FALSE(clock.IsRequest());
  const RepeatHttpInfo* entry = RepeatRequestsManager::Instance().Find(ServerDateTime::REAL_TIME);
  ASSERT_NE(entry, nullptr);
  // The count stands at 9 after the first send.
  EXPECT_EQ(entry->RepeatCount, 9);

  // Two ticks are enough for the automatic repeat, which takes the hits from 1 to 2.
  Tick();
  Tick();
  EXPECT_EQ(hits_.load(), 2);
  // During the pause: the entry is reused, its attempts reset and the request sent at once, with one token.
  int synced_calls = 0;
  // The answer turns good only now, while no transfer runs, so the third hit is the first that can
  // sync the clock.
  Answer(200, R"({"code":1,"data":"20240101000000"})");
  clock.RequestRealTime([&] { ++synced_calls; });
  Pump();
  EXPECT_EQ(hits_.load(), 3);
  EXPECT_EQ(token_count_, 1u);
  EXPECT_TRUE(clock.IsSynced());
  EXPECT_EQ(synced_calls, 1);
}

}  // namespace
}  // namespace escape
