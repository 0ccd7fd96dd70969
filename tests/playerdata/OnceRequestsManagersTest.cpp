/*
 * Checks two request managers whose entries end with their first result: one keyed by the caller,
 * the other numbering its requests itself. Handlers on a local server either answer at once or
 * hold the answer at a gate, and Record turns each callback into an OnceReport. Pump lets finished
 * transfers report, while TickTo drives the ticks that time-outs count in. The tests compare the
 * reports with what the manager still holds.
 */
#include "playerdata/OnlyRequestsManager.h"
#include "playerdata/OrdinaryRequestsManager.h"

#include "playerdata/GameServiceTestBed.h"

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace escape {
namespace {

// One callback as it arrived. The tick is the value of tick_ at that moment, so a result delivered
// by Pump before any TickTo carries 0.
struct OnceReport {
  std::string who;
  int tick;
  std::string key;
  RequestState state;
  bool has_response;
};

class OnceRequestsManagersTest : public testing::GameServiceTestBed {
 protected:
  void ServeOk(const std::string& path) {
    server_.Server().Get(path, [this](const httplib::Request&, httplib::Response& response) {
      ++hits_;
      response.set_content("{\"code\":1}", "application/json");
    });
  }
  void ServeNever(const std::string& path) {
    server_holds_answers_ = true;
    server_.Server().Get(path, [this](const httplib::Request&, httplib::Response& response) {
      // The hit is counted before the wait, so PumpUntilHits can see that the request arrived
      // while its answer is still held back.
      ++hits_;
      server_.WaitAtGate();
      response.set_content("late", "text/plain");
    });
  }
  SingleHttp::Callback Record(std::string who) {
    return [this, who](const ResultInfo& result) {
      reported_.push_back({who, tick_, result.Key, result.State, result.Response.has_value()});
    };
  }
  // The target is absolute: TickTo(2) followed by TickTo(3) runs one more tick, and a target
  // already reached runs none. The counter goes up before Tick, so a callback fired by the third
  // tick records 3.
  void TickTo(int last_tick) {
    while (tick_ < last_tick) {
      ++tick_;
      Tick();
    }
  }

  int tick_ = 0;
  std::vector<OnceReport> reported_;
};

TEST_F(OnceRequestsManagersTest, OnlyRefusesBadKeysAndHandsBackTheKnownRequestWithTheNewCallback) {
  ServeOk("/ok");
  OnlyRequestsManager& manager = OnlyRequestsManager::Instance();
  platform::ScopedLogCapture capture;
  EXPECT_EQ(manager.Create("", platform::HttpMethod::Get, server_.Url("/ok"), Record("empty")), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Http request key is empty"));

  const auto first = manager.Create("k", platform::HttpMethod::Get, server_.Url("/ok"), Record("first"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager.Create("k", platform::HttpMethod::Post, server_.Url("/ok"), Record("post")), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Http request key same，but http type not same"));
  // Key and method match, so the existing request comes back although the URL differs. It keeps
  // its first URL, as the hit on /ok shows later, but reports to the newest callback.
  EXPECT_EQ(manager.Create("k", platform::HttpMethod::Get, server_.Url("/other"), Record("second")), first);
  EXPECT_EQ(manager.Count(), 1u);

  first->Send();
  Pump();
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].who, "second");
  EXPECT_EQ(reported_[0].state, RequestState::Success);
  EXPECT_TRUE(reported_[0].has_response);
  EXPECT_EQ(manager.GetHttp("k"), nullptr) << "a result ends the entry";
  TickTo(3);
  EXPECT_EQ(hits_.load(), 1) << "nothing is sent again";
}

TEST_F(OnceRequestsManagersTest, ACustomTimeOutCountsDownInTicksAndIsReportedOnce) {
  ServeNever("/never");
  OnlyRequestsManager& manager = OnlyRequestsManager::Instance();
  const auto http = manager.Create("k", platform::HttpMethod::Get, server_.Url("/never"), Record("only"));
  // Three ticks from here: nothing is reported after tick 2, and tick 3 reports Fail without a
  // response. The pumping in between does not use up any ticks.
  http->AddCustomTimeout(3);
  http->Send();
  PumpUntilHits(1);
  TickTo(2);
  EXPECT_TRUE(reported_.empty());
  TickTo(3);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].tick, 3);
  EXPECT_EQ(reported_[0].state, RequestState::Fail);
  EXPECT_FALSE(reported_[0].has_response);
  EXPECT_EQ(manager.Count(), 0u);
  // The aborted transfer completes and finds no entry.
  Settle();
  TickTo(6);
  EXPECT_EQ(reported_.size(), 1u);
  EXPECT_FALSE(http->IsRequesting());
}

TEST_F(OnceRequestsManagersTest, AbortRemovesTheEntryAndItsTransferReachesNobody) {
  ServeNever("/never");
  OnlyRequestsManager& manager = OnlyRequestsManager::Instance();
  manager.Create("k", platform::HttpMethod::Get, server_.Url("/never"), Record("only"))->Send();
  PumpUntilHits(1);
  // The request has already reached the server. Aborting it reports nothing, not even a failure,
  // and an unknown key is ignored.
  manager.Abort("k");
  manager.Abort("absent");
  EXPECT_EQ(manager.Count(), 0u);
  Settle();
  TickTo(3);
  EXPECT_TRUE(reported_.empty());
}

TEST_F(OnceRequestsManagersTest, OrdinaryNumbersItsRequestsAndEachResultEndsItsOwn) {
  ServeOk("/ok");
  OrdinaryRequestsManager& manager = OrdinaryRequestsManager::Instance();
  const auto first = manager.Create(platform::HttpMethod::Get, server_.Url("/ok"), Record("first"));
  const auto second = manager.Create(platform::HttpMethod::Get, server_.Url("/ok"), Record("second"));
  EXPECT_EQ(first->Key(), "1");
  EXPECT_EQ(second->Key(), "2");
  // Only the second is sent, so its result must remove entry 2 and leave entry 1 in place.
  second->Send();
  PumpUntilHits(1);
  Pump();
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].who, "second");
  EXPECT_EQ(reported_[0].key, "2");
  EXPECT_EQ(manager.GetHttp("2"), nullptr);
  EXPECT_EQ(manager.GetHttp("1"), first);

  // Never sent, the first still times out: 100 ticks by default.
  TickTo(99);
  EXPECT_EQ(reported_.size(), 1u);
  TickTo(100);
  ASSERT_EQ(reported_.size(), 2u);
  EXPECT_EQ(reported_[1].who, "first");
  EXPECT_EQ(reported_[1].state, RequestState::Fail);
  EXPECT_EQ(manager.Count(), 0u);
  // The manager is empty by now, yet numbering goes on from 2 to 3, so a key is not reused once
  // its entry has ended.
  EXPECT_EQ(manager.Create(platform::HttpMethod::Get, server_.Url("/ok"), Record("third"))->Key(), "3");
}

}  // namespace
}  // namespace escape
