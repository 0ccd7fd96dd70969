/*
 * Checks how a text such as 3:5|7:2 becomes a list of int lists, and that bad pieces are logged
 * and left out.
 */
#include "framework/CfgIntIntArr.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

TEST(CfgIntIntArrTest, PairsAreSplitAtBarsAndColonsWithEmptyPiecesDropped) {
  const std::pair<std::string, std::vector<std::vector<int>>> cases[] = {
      {"3:5|7:2", {{3, 5}, {7, 2}}},         {"", {}},
      {"|3:5||7:2|", {{3, 5}, {7, 2}}},      {"1::2:|:", {{1, 2}, {}}},
      {"-4:2147483647", {{-4, 2147483647}}}, {"9", {{9}}},
  };
  for (const auto& [info, list] : cases) {
    EXPECT_EQ(CfgIntIntArr::Parse(info).List, list) << info;
  }
}

TEST(CfgIntIntArrTest, APieceThatIsNotAnIntIsLoggedAndSkipped) {
  platform::ScopedLogCapture capture;
  // Only the bad piece is lost, not its row. A leading space is refused too, and 2147483648 is one
  // above the largest int.
  EXPECT_EQ(CfgIntIntArr::Parse("1:x|2:3.5| 4:5|6:2147483648").List,
            (std::vector<std::vector<int>>{{1}, {2}, {5}, {6}}));
  for (const char* piece : {"\"x\"", "\"3.5\"", "\" 4\"", "\"2147483648\""}) {
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, std::string(piece) + " is not an int"))
        << piece;
  }
}

}  // namespace
}  // namespace escape
