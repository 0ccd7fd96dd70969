/*
 * Checks how a reward text is split into pairs of numbers, in order, and which bad items are
 * dropped with a warning while the rest of the list is kept.
 */
#include "framework/RewardDataExtend.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace escape {
namespace {

TEST(RewardDataExtendTest, ParsesPairsInOrderAndPassesOverBadItems) {
  struct Case {
    std::string text;
    std::vector<RewardData> expected;
    bool logs;
  };
  // Empty items and a third field are passed over silently, and spaces around numbers are
  // accepted. A missing amount, a letter or a number too large for an int drops that item with a
  // warning, so a:1|12:3 still yields 12:3.
  const Case cases[] = {
      {"", {}, false},
      {"0:100", {{0, 100}}, false},
      {"0:100|11:2", {{0, 100}, {11, 2}}, false},
      {"-1:1| 2 : 5 ", {{-1, 1}, {2, 5}}, false},
      {"0:1:9", {{0, 1}}, false},
      {"0:1|", {{0, 1}}, false},
      {"||0:1||", {{0, 1}}, false},
      {"0", {}, true},
      {"a:1|12:3", {{12, 3}}, true},
      {"10:x", {}, true},
      {"99999999999:1", {}, true},
  };
  for (const auto& c : cases) {
    platform::ScopedLogCapture capture;
    EXPECT_EQ(RewardDataExtend::ParseList(c.text, "|", ":"), c.expected) << c.text;
    EXPECT_EQ(capture.Contains(platform::LogLevel::Warning, "reward list"), c.logs) << c.text;
  }
}

TEST(RewardDataExtendTest, HonoursOtherSeparators) {
  EXPECT_EQ(RewardDataExtend::ParseList("1,2;3,4", ";", ","), (std::vector<RewardData>{{1, 2}, {3, 4}}));
}

}  // namespace
}  // namespace escape
