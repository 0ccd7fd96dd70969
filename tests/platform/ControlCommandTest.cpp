/*
 * Checks how one text line becomes a control command and how lines are cut from a stream. ReadLine
 * supplies a line of bounded length and Parse turns it into a kind with its values, or returns
 * nothing and logs an error that quotes the line. The refusal tests therefore look at both the
 * empty result and the captured log.
 */
#include "platform/core/Log.h"
#include "platform/host/ControlCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

TEST(ControlCommandTest, EachCommandReadsItsValues) {
  const std::optional<ControlCommand> frames = ControlCommand::Parse("frames 90");
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->kind, ControlCommandKind::Frames);
  EXPECT_EQ(frames->frames, 90);
  // Leading blanks, a tab between the values and a trailing carriage return all count as
  // separators, so a line with Windows endings still parses.
  const std::optional<ControlCommand> tap = ControlCommand::Parse("  tap 12.5\t300 \r");
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->kind, ControlCommandKind::Tap);
  EXPECT_EQ(tap->window_point, (Vector2{12.5, 300}));
  const std::optional<ControlCommand> shot = ControlCommand::Parse("screenshot out/home.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->file, std::filesystem::path("out/home.png"));
  const struct {
    const char* line;
    ControlCommandKind kind;
  } bare[] = {{"report", ControlCommandKind::Report}, {"back", ControlCommandKind::Back},
              {"quit", ControlCommandKind::Quit},     {"down 1 2", ControlCommandKind::Down},
              {"up 1 2", ControlCommandKind::Up},     {"move -1 2", ControlCommandKind::Move}};
  for (const auto& [line, kind] : bare) {
    const std::optional<ControlCommand> command = ControlCommand::Parse(line);
    ASSERT_TRUE(command) << line;
    EXPECT_EQ(command->kind, kind) << line;
  }
}

TEST(ControlCommandTest, ABrokenLineIsRefusedQuotingIt) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"", "is no command"},
      {"jump 1 2", "is no command"},
      {"frames", "wrong number of values"},
      {"report now", "wrong number of values"},
      {"tap 1", "wrong number of values"},
      {"frames 0", "at least 1"},
      {"frames 2.5", "at least 1"},
      {"down one 2", "two numbers"},
      {"up 1 2px", "two numbers"},
  };
  for (const auto& [line, message] : cases) {
    // A fresh capture for each case keeps the message of an earlier line from satisfying the
    // checks of a later one.
    ScopedLogCapture log;
    EXPECT_FALSE(ControlCommand::Parse(line)) << line;
    EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << line;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"" + std::string(line) + "\"")) << line;
  }
}

TEST(ControlCommandTest, AnEndlessLineIsReadOnlyPastTheLongestCommandAndQuotedCut) {
  // Ten mebibytes without a line break, so the limit and not a newline has to end the read.
  std::istringstream input(std::string(10 << 20, 'x') + "\nquit\n");
  std::string line;
  ASSERT_TRUE(ControlCommand::ReadLine(input, line));
  // One byte past the limit is kept so that Parse can tell an overlong line from one of exactly
  // the longest length.
  EXPECT_EQ(line.size(), ControlCommand::kMaxLineBytes + 1);
  ScopedLogCapture log;
  EXPECT_FALSE(ControlCommand::Parse(line));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "longer than any command"));
  // The error must quote only a cut of the line; the 100 bytes leave room for the words around it.
  for (const CaptureLogSink::Entry& entry : log.Sink().Entries()) {
    EXPECT_LT(entry.message.size(), ControlCommand::kQuotedBytes + 100);
  }
  std::istringstream commands("frames 3\nquit");
  ASSERT_TRUE(ControlCommand::ReadLine(commands, line));
  EXPECT_EQ(line, "frames 3");
  // The last line has no newline and is still delivered; only the read after it reports the end.
  ASSERT_TRUE(ControlCommand::ReadLine(commands, line));
  EXPECT_EQ(line, "quit");
  EXPECT_FALSE(ControlCommand::ReadLine(commands, line));
}

}  // namespace
}  // namespace platform
