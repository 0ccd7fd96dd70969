/*
 * Checks the simulated ad service against a hand-driven clock: loading after a delay, showing for
 * a fixed time, closing and loading again. Each stage also posts messages to a dispatcher. Nothing
 * here drains that dispatcher, so its pending count keeps adding up from check to check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/SimulatedAdMediation.h"
#include "platform/core/Clock.h"

namespace platform {
namespace {

using Format = SimulatedAdMediation::Format;

class SimulatedAdMediationTest : public ::testing::Test {
 protected:
  // Steps of 0.125 are exact in binary, so the sums have no rounding error and the tests can stop
  // exactly one step before a deadline.
  void Run(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.125) {
      clock_.Advance(0.125);
      ads_.FrameUpdate(clock_);
    }
  }

  AndroidMessageDispatcher dispatcher_;
  Clock clock_;
  // The settings are load delay, fill and ad length, in this order: 2 s to load, 5 s on screen.
  SimulatedAdMediation ads_{dispatcher_, {2.0, 1.0, 5.0}, 7};
};

TEST_F(SimulatedAdMediationTest, LoadsAfterTheDelayAndClosesWithTheMessagesOfTheProxy) {
  ads_.Initialize();
  EXPECT_EQ(dispatcher_.PendingCount(), 2u);
  Run(1.875);
  EXPECT_FALSE(ads_.IsReady(Format::Rewarded));
  Run(0.125);
  EXPECT_TRUE(ads_.IsReady(Format::Rewarded));
  EXPECT_TRUE(ads_.IsReady(Format::Interstitial));
  EXPECT_TRUE(ads_.IsReady(Format::Banner));
  // Requests of the two full-screen formats, then a loaded message per format.
  EXPECT_EQ(dispatcher_.PendingCount(), 5u);

  ads_.Show(Format::Rewarded, "AdRevive");
  ASSERT_TRUE(ads_.Showing());
  EXPECT_FALSE(ads_.IsReady(Format::Rewarded));
  Run(4.875);
  EXPECT_TRUE(ads_.Showing());
  Run(0.125);
  EXPECT_FALSE(ads_.Showing());
  // Show, display, impression, close and the next request.
  EXPECT_EQ(dispatcher_.PendingCount(), 10u);
}

TEST_F(SimulatedAdMediationTest, WithoutFillNothingBecomesReadyAndAShowFailsAtOnce) {
  // With a fill of 0 no load succeeds, however long the clock runs.
  ads_.SetSettings({1.0, 0.0, 5.0});
  ads_.Initialize();
  Run(5.0);
  EXPECT_FALSE(ads_.IsReady(Format::Rewarded));
  EXPECT_FALSE(ads_.IsReady(Format::Interstitial));
  ads_.Show(Format::Interstitial, "AdNextInterstital");
  EXPECT_FALSE(ads_.Showing());
}

TEST_F(SimulatedAdMediationTest, AnEarlyCloseEndsTheAdAndANewOneLoads) {
  ads_.Initialize();
  Run(2.0);
  ads_.Show(Format::Interstitial, "AdNextInterstital");
  Run(1.0);
  ads_.CloseEarly();
  EXPECT_FALSE(ads_.Showing());
  // Closing started a new load, which again needs the full 2 s.
  Run(2.0);
  EXPECT_TRUE(ads_.IsReady(Format::Interstitial));
}

}  // namespace
}  // namespace platform
