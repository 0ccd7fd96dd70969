/*
 * Checks a monitor that sends a HEAD request to each host in rounds and reports the service
 * reachable if any host answered. A scripted client supplies the answers and a hand-driven clock
 * the time, so no network or waiting is involved. Results lag by a frame, because a round sent in
 * one frame is delivered by the poll of the next.
 */
#include "platform/http/HostReachability.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/http/ScriptedHttpClient.h"

namespace platform {
namespace {

constexpr const char* kService = "http://127.0.0.1:9100";
constexpr const char* kPatch = "http://127.0.0.1:9200";

class HostReachabilityTest : public ::testing::Test {
 protected:
  // One frame: the client delivers, then the reachability reads the round and maybe starts the next.
  void Frame(HostReachability& reachability, double seconds = 1.0 / 60) {
    clock_.Advance(seconds);
    client_.Poll();
    reachability.FrameUpdate(clock_);
  }
  static ScriptedHttpClient::Answer Failed() {
    return {.state = HttpResultState::ConnectionTimedOut, .status = 0, .error = "no route"};
  }

  Clock clock_;
  ScriptedHttpClient client_;
};

TEST_F(HostReachabilityTest, FollowsWhetherAnyHostAnswersRoundByRound) {
  client_.AddAnswer(std::string(kService) + "/", Failed());
  // The service's second answer is used in the second round, so it fails first and then returns
  // 404.
  client_.AddAnswer(std::string(kService) + "/", {.status = 404});
  client_.AddAnswer(std::string(kPatch) + "/", Failed());
  HostReachability reachability(client_, {kService, "", kPatch}, 10);
  EXPECT_TRUE(reachability.IsReachable()) << "nothing known yet";
  Frame(reachability);
  ASSERT_EQ(client_.SentRequests().size(), 2u) << "the empty host is dropped";
  EXPECT_EQ(client_.SentRequests()[0].request.method, HttpMethod::Head);
  Frame(reachability);
  EXPECT_FALSE(reachability.IsReachable()) << "neither host answered";
  // Five seconds stay inside the interval of 10; the next jump completes it and lets a second pair
  // of requests go out.
  Frame(reachability, 5);
  EXPECT_EQ(client_.SentRequests().size(), 2u) << "no new round inside the interval";
  Frame(reachability, 5);
  Frame(reachability);
  Frame(reachability);
  EXPECT_TRUE(reachability.IsReachable()) << "an HTTP error still means the service was reached";
  EXPECT_EQ(client_.SentRequests().size(), 4u);
}

TEST_F(HostReachabilityTest, WithoutHostsAsksNothingAndCountsAsOnline) {
  HostReachability reachability(client_, {"", ""});
  for (int frame = 0; frame < 3; ++frame) {
    // Each frame advances a whole minute, so a round would be due if there were a host to ask.
    Frame(reachability, 60);
  }
  EXPECT_TRUE(reachability.IsReachable());
  EXPECT_TRUE(client_.SentRequests().empty());
}

TEST_F(HostReachabilityTest, AnAnswerAfterItIsGoneIsDropped) {
  auto reachability = std::make_unique<HostReachability>(client_, std::vector<std::string>{kService});
  Frame(*reachability);
  ASSERT_EQ(client_.SentRequests().size(), 1u);
  // The request is still open when its owner goes, so the completion delivered by the polls below
  // must not touch the destroyed object.
  reachability.reset();
  client_.AnswerPending(client_.SentRequests()[0].id, {.status = 200});
  client_.Poll();
  client_.Poll();
}

}  // namespace
}  // namespace platform
