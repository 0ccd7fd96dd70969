/*
 * Checks how RepeatRequestsManager sends, repeats, aborts and drops HTTP requests, and how
 * ParsingServerData turns a finished result into a code, a message and data. A test first
 * registers a route on the local server, then creates a request whose callback appends to a shared
 * list of reports, sends it and drives it with pumps and numbered ticks. The tick number stored
 * with a report is what the retry schedules are compared against. The parsing test at the end
 * needs no server and works on results built by hand.
 */
#include "playerdata/RepeatRequestsManager.h"

#include "playerdata/GameServiceTestBed.h"
#include "playerdata/ParsingServerData.h"

#include "TestFixtures.h"
#include "platform/core/Log.h"

#include <vector>

namespace escape {
namespace {

// One call of the request's callback. It keeps whether a response was present rather than the
// response itself, which is enough to tell an HTTP error from a transfer that got no answer.
struct RepeatReport {
  int tick;
  RequestState state;
  bool has_response;
};

// Adds a tick counter and a list of reports to the test bed, so that a retry schedule can be
// checked as plain tick numbers instead of elapsed time.
class RepeatRequestsManagerTest : public testing::GameServiceTestBed {
 protected:
  // Answers with the given status and a small JSON body, so even a failing status gives the
  // callback a response.
  void ServeStatus(const std::string& path, int status) {
    server_.Server().Get(path, [this, status](const httplib::Request&, httplib::Response& response) {
      ++hits_;
      response.status = status;
      response.set_content("{\"code\":1}", "application/json");
    });
  }
  // Registers a route whose answer is held at the gate, which keeps the transfer open while a test
  // times it out or aborts it. The hit is counted before the wait; otherwise PumpUntilHits could
  // not see a request that has arrived but is unanswered.
  void ServeNever(const std::string& path) {
    server_holds_answers_ = true;
    server_.Server().Get(path, [this](const httplib::Request&, httplib::Response& response) {
      ++hits_;
      server_.WaitAtGate();
      response.set_content("late", "text/plain");
    });
  }
  // Stamps each result with the current tick_. The lambda captures the fixture, so a callback must
  // not run after the test has ended.
  SingleHttp::Callback Record() {
    return [this](const ResultInfo& result) {
      reported_.push_back({tick_, result.State, result.Response.has_value()});
    };
  }
  // Creates a GET request that reports through Record, without sending it. The result is null when
  // the manager refuses the key, so only tests that expect acceptance may chain Send onto it.
  std::shared_ptr<SingleHttp> Make(const std::string& key, const std::string& path, int repeat_count,
                                   bool remove_on_success, bool remove_on_abort, float interval) {
    return RepeatRequestsManager::Instance().Create(key, platform::HttpMethod::Get, server_.Url(path),
                                                    Record(), repeat_count, remove_on_success,
                                                    remove_on_abort, interval);
  }
  // Runs ticks up to and including last_tick, counted from the start of the test and not from the
  // last call. The counter goes up before Tick, so a report made within a tick carries that tick's
  // number, and one made by a pump before the first tick carries 0.
  void TickTo(int last_tick) {
    while (tick_ < last_tick) {
      ++tick_;
      Tick();
    }
  }
  std::vector<int> ReportedTicks() const {
    std::vector<int> ticks;
    for (const RepeatReport& r : reported_) {
      ticks.push_back(r.tick);
    }
    return ticks;
  }

  int tick_ = 0;
  std::vector<RepeatReport> reported_;
};

TEST_F(RepeatRequestsManagerTest, FailuresAreSentAgainAfterADoublingPauseUntilTheAttemptsRunOut) {
  ServeStatus("/fail", 500);
  Make("k", "/fail", 4, true, true, 1.0f)->Send();
  Pump();
  // The fourth report comes at 0 + 2 + 4 + 8 = 14. A fifth would come only after a pause of 16, at
  // tick 30, so it is the missing key and the hit count below, not the list of ticks, that show
  // the attempts have run out.
  TickTo(20);
  // Pauses of 2, 4 and 8 ticks: the first failure already doubles the interval.
  EXPECT_EQ(ReportedTicks(), (std::vector<int>{0, 2, 6, 14}));
  for (const RepeatReport& r : reported_) {
    EXPECT_EQ(r.state, RequestState::Fail);
    EXPECT_TRUE(r.has_response);
  }
  EXPECT_EQ(RepeatRequestsManager::Instance().Find("k"), nullptr);
  EXPECT_EQ(hits_.load(), 4);
}

// A count of -1 means no limit, and it is not counted down. The pauses are 20, 40 and 80 ticks,
// giving reports at 20, 60 and 140; running to 141 leaves the request waiting and still known to
// the manager.
TEST_F(RepeatRequestsManagerTest, UnlimitedAttemptsKeepGoingAndABaseOfTenDoublesFromTwenty) {
  ServeStatus("/fail", 503);
  Make("k", "/fail", -1, true, true, 10.0f)->Send();
  Pump();
  TickTo(141);
  EXPECT_EQ(ReportedTicks(), (std::vector<int>{0, 20, 60, 140}));
  ASSERT_NE(RepeatRequestsManager::Instance().Find("k"), nullptr);
  EXPECT_EQ(RepeatRequestsManager::Instance().Find("k")->RepeatCount, -1);
}

// An interval of 0.2 gives the same schedule as 1.0: pauses of 2 and 4 ticks, hence reports at 0,
// 2 and 6. The doubling thus starts from one, not from 0.2.
TEST_F(RepeatRequestsManagerTest, AnIntervalBelowOneSecondWaitsOneTick) {
  ServeStatus("/fail", 500);
  Make("k", "/fail", 3, true, true, 0.2f)->Send();
  Pump();
  TickTo(10);
  EXPECT_EQ(ReportedTicks(), (std::vector<int>{0, 2, 6}));
}

// Because the server holds its answer, the failure at tick 5 can come only from the custom
// time-out, which is why it has no response. The aborted transfer must not add a second report for
// the same attempt.
TEST_F(RepeatRequestsManagerTest, CustomTimeOutIsReportedOnceAndItsAbortedTransferIsSwallowed) {
  ServeNever("/never");
  auto http = Make("k", "/never", -1, true, true, 1.0f);
  http->AddCustomTimeout(5);
  http->Send();
  PumpUntilHits(1);
  TickTo(4);
  EXPECT_TRUE(reported_.empty());
  TickTo(5);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].tick, 5);
  EXPECT_EQ(reported_[0].state, RequestState::Fail);
  EXPECT_FALSE(reported_[0].has_response);
  // The aborted transfer completes, unreported; the doubled pause of 2, begun in the tick of the time-out,
  // then sends again.
  Settle();
  EXPECT_EQ(reported_.size(), 1u);
  EXPECT_FALSE(http->IsRequesting());
  TickTo(6);
  // The pause of 2 counts tick 5 as its first, so the next attempt is already under way at tick 6.
  EXPECT_TRUE(http->IsRequesting());
  PumpUntilHits(2);
  EXPECT_EQ(hits_.load(), 2);
}

// With remove_on_abort set, the key is gone as soon as Abort returns, before the transfer has
// finished. The late end of that transfer must neither report nor start another attempt, even
// though the attempts are unlimited.
TEST_F(RepeatRequestsManagerTest, AbortOfARemovableRequestRemovesItAndItsTransferChangesNothing) {
  ServeNever("/never");
  Make("k", "/never", -1, true, true, 1.0f)->Send();
  PumpUntilHits(1);
  RepeatRequestsManager::Instance().Abort("k");
  EXPECT_EQ(RepeatRequestsManager::Instance().Find("k"), nullptr);
  Settle();
  TickTo(5);
  EXPECT_TRUE(reported_.empty());
}

// With remove_on_abort off, Abort ends the attempt but not the request. The pause is the base
// interval of 3 ticks without doubling: still one hit at tick 2, the second after tick 3.
TEST_F(RepeatRequestsManagerTest, AbortOfAKeptRequestReportsAbortedAndSendsAgainAfterTheBaseInterval) {
  ServeNever("/never");
  Make("k", "/never", -1, true, false, 3.0f)->Send();
  PumpUntilHits(1);
  RepeatRequestsManager::Instance().Abort("k");
  Settle();
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].state, RequestState::Aborted);
  TickTo(2);
  EXPECT_EQ(hits_.load(), 1);
  TickTo(3);
  PumpUntilHits(2);
  EXPECT_EQ(hits_.load(), 2);
}

TEST_F(RepeatRequestsManagerTest, SuccessRemovesBeforeTheCallbackAndAnAbortFromTheCallbackDoesNothing) {
  ServeStatus("/ok", 200);
  // Starts as true so that the check below also fails if the callback never runs.
  bool found_during_callback = true;
  RepeatRequestsManager::Instance()
      .Create(
          "k", platform::HttpMethod::Get, server_.Url("/ok"),
          [&](const ResultInfo& result) {
            EXPECT_EQ(result.State, RequestState::Success);
            found_during_callback = RepeatRequestsManager::Instance().Find("k") != nullptr;
            // The key is already removed here, so this Abort finds nothing to act on. Removing
            // after the callback instead would let it abort a request that has just succeeded.
            RepeatRequestsManager::Instance().Abort("k");
          },
          10, true, true, 1.0f)
      ->Send();
  Pump();
  EXPECT_FALSE(found_during_callback);
  EXPECT_EQ(RepeatRequestsManager::Instance().Count(), 0u);
}

// Nothing is sent here, so no route is needed. A refusal returns null and logs an error; the log
// capture has to exist before the first Create to see it.
TEST_F(RepeatRequestsManagerTest, CreationIsRefusedForAnEmptyKeyOrAKnownKeyWithAnotherMethod) {
  platform::ScopedLogCapture log;
  auto& manager = RepeatRequestsManager::Instance();
  EXPECT_EQ(Make("", "/a", 1, true, true, 1.0f), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Http request key is empty"));

  const auto first = Make("k", "/a", 1, true, true, 1.0f);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager.Create("k", platform::HttpMethod::Post, server_.Url("/a"), nullptr, 1, true, true, 1.0f),
            nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Http request key same，but http type not same"));

  // The same key and method keep the request and take the new count and flags.
  const auto again = Make("k", "/other", 7, false, false, 4.0f);
  EXPECT_EQ(again, first);
  // The address from the first creation stays in force; "/other" is dropped.
  EXPECT_EQ(again->Request().url, server_.Url("/a"));
  const RepeatHttpInfo& info = testing::Required(manager.Find("k"));
  EXPECT_EQ(info.RepeatCount, 7);
  EXPECT_EQ(info.RepeatRequestBaseInterval, 4.0f);
  // The new 4.0 goes into the base interval, while the current interval keeps the 1.0 it was
  // created with.
  EXPECT_EQ(info.RepeatRequestInterval, 1.0f);
  EXPECT_FALSE(info.IsSuccessRemoveRequest);
}

// tick_ goes on counting while the time scale is zero, but the pause of 2 does not run down. After
// the scale returns, ticks 11 to 13 are enough for that pause but not for the following one of 4,
// so exactly one more report is expected.
TEST_F(RepeatRequestsManagerTest, TicksStopWhileTheTimeScaleIsZero) {
  ServeStatus("/fail", 500);
  Make("k", "/fail", 3, true, true, 1.0f)->Send();
  Pump();
  engine_.GetClock().SetTimeScale(0);
  TickTo(10);
  EXPECT_EQ(reported_.size(), 1u);
  engine_.GetClock().SetTimeScale(1);
  TickTo(13);
  EXPECT_EQ(reported_.size(), 2u);
}

// Disposing during an open transfer has to leave the client with nothing pending and must not call
// back, although the request had unlimited attempts left.
TEST_F(RepeatRequestsManagerTest, ADestroyedManagerAbortsItsTransfersAndReportsNothing) {
  ServeNever("/never");
  Make("k", "/never", -1, true, true, 1.0f)->Send();
  PumpUntilHits(1);
  RepeatRequestsManager::Instance().Dispose();
  Settle();
  Settle();
  EXPECT_TRUE(reported_.empty());
  EXPECT_EQ(client_->PendingCount(), 0u);
}

// get_header_value returns the first value under a name, so seeing "b" shows that "a" was not sent
// ahead of it.
TEST_F(RepeatRequestsManagerTest, HeadersOfTheSameNameAreReplacedAndClientVersionIsSent) {
  std::string seen_version;
  std::string seen_token;
  server_.Server().Get("/h", [&](const httplib::Request& request, httplib::Response& response) {
    seen_version = request.get_header_value("client-version");
    seen_token = request.get_header_value("X-Token");
    response.set_content(std::to_string(request.get_header_value_count("X-Token")), "text/plain");
  });
  auto http = Make("k", "/h", 1, true, true, 1.0f);
  http->AddHeader("X-Token", "a").AddHeader("X-Token", "b");
  http->Send();
  Pump();
  EXPECT_EQ(seen_version, kVersion);
  EXPECT_EQ(seen_token, "b");
  ASSERT_EQ(reported_.size(), 1u);
}

// One row of the table below. With refused_port set, the address is a port that refuses
// connections and status is not used.
struct OutcomeCase {
  const char* name;
  int status;
  bool refused_port;
  RequestState state;
  bool has_response;
};

TEST_F(RepeatRequestsManagerTest, FinalStatesMapToRequestStates) {
  // The path itself names the status to answer with: matches[1] is the first captured group, so
  // "/status/404" answers 404.
  server_.Server().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
  });
  const std::vector<OutcomeCase> cases = {
      {"ok", 200, false, RequestState::Success, true},
      {"created", 201, false, RequestState::Success, true},
      {"not found", 404, false, RequestState::Fail, true},
      {"server error", 500, false, RequestState::Fail, true},
      {"refused", 0, true, RequestState::Fail, false},
  };
  int index = 0;
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    reported_.clear();
    const std::string url =
        c.refused_port ? "http://127.0.0.1:1/x" : server_.Url("/status/" + std::to_string(c.status));
    // A single attempt makes a failure final at once, so one pump gives one report. Each case has
    // its own key, which keeps it independent of what the manager holds for earlier ones.
    RepeatRequestsManager::Instance()
        .Create("case" + std::to_string(index++), platform::HttpMethod::Get, url, Record(), 1, true, true,
                1.0f)
        ->Send();
    Pump();
    ASSERT_EQ(reported_.size(), 1u);
    EXPECT_EQ(reported_[0].state, c.state);
    EXPECT_EQ(reported_[0].has_response, c.has_response);
  }
}

// Builds a finished result with status 200 whatever the state, so the expected outcomes depend on
// state and body alone. The tag is a std::string because the any_cast in the test needs that exact
// type.
ResultInfo Answer(RequestState state, const std::string& body) {
  platform::HttpResponse response;
  response.status = 200;
  response.body = body;
  return ResultInfo{"GetRealTime", std::string("tag"), state, response};
}

// A state other than Success gives -1 even when the body is valid JSON, and so does a successful
// answer that is not an object with a numeric code. The message then names the key and the state.
// Otherwise the server's code is kept: a missing msg becomes empty, numeric data becomes its
// digits, and null or object data leaves Data unset without changing the code.
TEST(ParsingServerDataTest, FailuresAndBrokenAnswersBecomeCodeMinusOneAndTheTagIsKept) {
  struct Case {
    const char* name;
    ResultInfo result;
    int code;
    std::string msg;
    std::optional<std::string> data;
  };
  const std::vector<Case> cases = {
      {"aborted", Answer(RequestState::Aborted, ""), -1, "http error. Key:GetRealTime  State:Aborted", {}},
      {"failed with a body",
       Answer(RequestState::Fail, R"({"code":1,"data":"x"})"),
       -1,
       "http error. Key:GetRealTime  State:Fail",
       {}},
      {"not json",
       Answer(RequestState::Success, "<html>"),
       -1,
       "http error. Key:GetRealTime  State:Success",
       {}},
      {"not an object",
       Answer(RequestState::Success, "[1]"),
       -1,
       "http error. Key:GetRealTime  State:Success",
       {}},
      {"code as text",
       Answer(RequestState::Success, R"({"code":"1"})"),
       -1,
       "http error. Key:GetRealTime  State:Success",
       {}},
      {"success", Answer(RequestState::Success, R"({"code":1,"msg":"ok","data":"20240101000000"})"), 1, "ok",
       "20240101000000"},
      {"number as text", Answer(RequestState::Success, R"({"code":1,"data":20240131235959})"), 1, "",
       "20240131235959"},
      {"other code", Answer(RequestState::Success, R"({"code":3,"msg":"busy"})"), 3, "busy", {}},
      {"data of another type", Answer(RequestState::Success, R"({"code":1,"data":{"a":1}})"), 1, "", {}},
      {"null data", Answer(RequestState::Success, R"({"code":1,"data":null})"), 1, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ServerDataRoot<std::string> root = ParsingServerData::ParsingData<std::string>(c.result);
    EXPECT_EQ(root.Code, c.code);
    EXPECT_EQ(root.Msg, c.msg);
    EXPECT_EQ(root.Data, c.data);
    EXPECT_EQ(std::any_cast<std::string>(root.Tag), "tag");
  }
}

}  // namespace
}  // namespace escape
