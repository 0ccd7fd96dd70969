/*
 * Runs callbacks through InvokeSafe and reads the captured log to tell its outcomes apart. An
 * empty callback gives a warning, one bound to a dead object gives an error, and a live or unbound
 * one is called with its arguments. Exceptions from the callback are not caught on the way.
 */
#include "framework/ExtendAction.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace escape {
namespace {

// Stands in for a weak handle of a scene object.
struct FakeHandle {
  // The flag is shared, so the test can end the object's life after the callback has taken its own
  // copy of the handle.
  std::shared_ptr<bool> alive;
  bool IsAlive() const { return *alive; }
};

// The dead-object line starts like the one for an empty callback, so the log level is what
// separates the two cases.
constexpr const char* kDestroyedLine =
    "InvokeSafe: act is 'null', please check logic, is need function (addDelayForceExecute)?";

TEST(ExtendActionTest, EmptyCallbackLogsAWarningOnly) {
  platform::ScopedLogCapture capture;
  ExtendAction::InvokeSafe(SafeCallback<>());
  ExtendAction::InvokeSafe(SafeCallback<int>(), 3);
  ASSERT_EQ(capture.Sink().Entries().size(), 2u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "InvokeSafe: act is 'null'"));
  EXPECT_FALSE(capture.Contains(platform::LogLevel::Error, "InvokeSafe"));
}

TEST(ExtendActionTest, CallbackIntoADestroyedObjectIsSkippedWithOneErrorLine) {
  platform::ScopedLogCapture capture;
  auto alive = std::make_shared<bool>(true);
  int calls = 0;
  const SafeCallback<int> callback(FakeHandle{alive}, [&calls](int amount) { calls += amount; });

  ExtendAction::InvokeSafe(callback, 2);
  *alive = false;
  ExtendAction::InvokeSafe(callback, 5);

  // The first call adds 2. The second, made after the flag turned false, would have brought the
  // sum to 7.
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(capture.Sink().Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, kDestroyedLine));
}

TEST(ExtendActionTest, UnboundCallbackAlwaysRunsAndItsErrorsReachTheCaller) {
  std::string seen;
  ExtendAction::InvokeSafe(SafeCallback<std::string>([&seen](std::string text) { seen = text; }),
                           std::string("done"));
  EXPECT_EQ(seen, "done");
  EXPECT_THROW(ExtendAction::InvokeSafe(SafeCallback<>([] { throw std::runtime_error("boom"); })),
               std::runtime_error);
}

}  // namespace
}  // namespace escape
