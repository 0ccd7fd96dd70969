#include "platform/core/Log.h"
#include "platform/host/InputReplay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

TEST(InputReplayTest, EventsComeOutByFrameInFileOrder) {
  std::optional<InputReplay> replay = InputReplay::Parse(R"([
      {"frame": 5, "type": "up", "x": 10, "y": 20},
      {"frame": 2, "type": "down", "x": 10.5, "y": 20},
      {"frame": 5, "type": "back"},
      {"frame": 5, "type": "developer"},
      {"frame": 0, "type": "move", "x": 1, "y": 2}])",
                                                         "test");
  ASSERT_TRUE(replay);

  const std::vector<ReplayEvent> first = replay->TakeDue(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].kind, ReplayEventKind::Move);
  const std::vector<ReplayEvent> second = replay->TakeDue(2);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].window_point, (Vector2{10.5, 20}));
  EXPECT_TRUE(replay->TakeDue(4).empty());
  const std::vector<ReplayEvent> fifth = replay->TakeDue(5);
  ASSERT_EQ(fifth.size(), 3u);
  EXPECT_EQ(fifth[0].kind, ReplayEventKind::Up);
  EXPECT_EQ(fifth[1].kind, ReplayEventKind::Back);
  EXPECT_EQ(fifth[2].kind, ReplayEventKind::Developer);
  EXPECT_EQ(replay->PendingCount(), 0u);
}

TEST(InputReplayTest, AddedEventsComeAfterThoseAlreadyDueAtTheirFrame) {
  std::optional<InputReplay> replay = InputReplay::Parse(
      R"([{"frame": 3, "type": "down", "x": 1, "y": 1}, {"frame": 7, "type": "up", "x": 1, "y": 1}])",
      "test");
  ASSERT_TRUE(replay);
  replay->Add({3, ReplayEventKind::Back, {}});
  replay->Add({1, ReplayEventKind::Move, {2, 2}});
  replay->Add({9, ReplayEventKind::Down, {4, 4}});

  const std::vector<ReplayEvent> early = replay->TakeDue(3);
  ASSERT_EQ(early.size(), 3u);
  EXPECT_EQ(early[0].kind, ReplayEventKind::Move);
  EXPECT_EQ(early[1].kind, ReplayEventKind::Down);
  EXPECT_EQ(early[2].kind, ReplayEventKind::Back);
  const std::vector<ReplayEvent> late = replay->TakeDue(9);
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(late[0].kind, ReplayEventKind::Up);
  EXPECT_EQ(late[1].window_point, (Vector2{4, 4}));
}

TEST(InputReplayTest, AnyBrokenEntryRefusesTheScriptNamingIt) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"frame": 1})", "not a JSON list"},
      {R"([{"frame": 1, "type": "down", "x": 1, "y": 2}, 3])", "entry 1 is not an object"},
      {R"([{"type": "down", "x": 1, "y": 2}])", "entry 0 has no \"frame\""},
      {R"([{"frame": -1, "type": "down", "x": 1, "y": 2}])", "entry 0 has no \"frame\""},
      {R"([{"frame": 1.5, "type": "down", "x": 1, "y": 2}])", "entry 0 has no \"frame\""},
      {R"([{"frame": 1, "type": "tap", "x": 1, "y": 2}])", "entry 0 has no \"type\""},
      {R"([{"frame": 1, "type": "up", "x": 1}])", "entry 0 has no numbers"},
      {R"([{"frame": 1, "type": "move", "x": "1", "y": 2}])", "entry 0 has no numbers"},
  };
  for (const auto& [text, message] : cases) {
    ScopedLogCapture log;
    EXPECT_FALSE(InputReplay::Parse(text, "r.json")) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << text;
  }
}

TEST(InputReplayTest, AFileBeyondTheLimitOrAnEndlessDeviceIsRefusedUnparsed) {
  const std::filesystem::path large =
      std::filesystem::temp_directory_path() / ("escape-replay-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream file(large, std::ios::binary);
    file << "[" << std::string(InputReplay::kMaxFileBytes, ' ') << "]";
  }
  for (const std::filesystem::path& path : {large, std::filesystem::path("/dev/zero")}) {
    ScopedLogCapture log;
    EXPECT_FALSE(InputReplay::Load(path)) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 16 MiB")) << path;
  }
  std::filesystem::remove(large);
}

TEST(InputReplayTest, AMissingFileIsRefused) {
  ScopedLogCapture log;
  EXPECT_FALSE(InputReplay::Load("/nonexistent/replay.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
}

}  // namespace
}  // namespace platform
