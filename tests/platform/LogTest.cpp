/*
 * Drives the static Log interface and checks which messages reach which sinks. Messages go either
 * to a ScopedLogCapture, which the tests search by level and text, or to counting sinks whose
 * totals are compared afterwards. The registered sinks and the on/off switch outlive a single
 * call, so the fixture resets the log after each test.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class CountingSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view) override { ++counts[static_cast<int>(level)]; }
  // Indexed by the numeric value of the level, so the four slots need level values from 0 to 3.
  int counts[4] = {};
};

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override { Log::Reset(); }
};

TEST_F(LogTest, CaptureSeesMessagesWithLevelAndJoinedParts) {
  ScopedLogCapture capture;
  Log::Warning("template ", "EscapeUI/GameUI", " missing field ", 3);
  Log::Debug("quiet");
  ASSERT_EQ(capture.Sink().Entries().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "template EscapeUI/GameUI missing field 3"));
  EXPECT_TRUE(capture.Contains(LogLevel::Debug, "quiet"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "quiet"));
}

TEST_F(LogTest, SwitchSilencesOrdinarySinksButNotErrorSinks) {
  auto ordinary = std::make_shared<CountingSink>();
  auto errors_only = std::make_shared<CountingSink>();
  Log::AddSink(ordinary);
  Log::AddSink(errors_only, {.min_level = LogLevel::Error, .receives_errors_when_disabled = true});

  // While the switch is off, the error sink still counts "kept" and the ordinary sink counts
  // nothing. The warning sent after switching on again reaches the ordinary sink but stays below
  // the other one's minimum level.
  Log::SetEnabled(false);
  Log::Info("dropped");
  Log::Error("kept");
  Log::SetEnabled(true);
  Log::Warning("back on");

  EXPECT_EQ(ordinary->counts[static_cast<int>(LogLevel::Info)], 0);
  EXPECT_EQ(ordinary->counts[static_cast<int>(LogLevel::Error)], 0);
  EXPECT_EQ(ordinary->counts[static_cast<int>(LogLevel::Warning)], 1);
  EXPECT_EQ(errors_only->counts[static_cast<int>(LogLevel::Error)], 1);
  EXPECT_EQ(errors_only->counts[static_cast<int>(LogLevel::Warning)], 0);
}

TEST_F(LogTest, RemovedSinkReceivesNothing) {
  auto sink = std::make_shared<CountingSink>();
  const auto id = Log::AddSink(sink);
  Log::RemoveSink(id);
  Log::Error("after removal");
  EXPECT_EQ(sink->counts[static_cast<int>(LogLevel::Error)], 0);
}

}  // namespace
}  // namespace platform
