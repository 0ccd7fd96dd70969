/*
 * Writes each sample level, reads it back through the reader and validator, and writes it again.
 * Comparing the two texts avoids the need for equality operators on the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "LevelDocumentText.h"
#include "RuleLevel.h"

namespace escape::test {
namespace {

const EscapeLevelDocumentNames kNames{"written/map", "written/goal", "written/station"};

// Counts map files by their name ending; the test then takes the levels to be numbered from 1 to
// that count without gaps.
int SampleLevelCount() {
  const auto folder = std::filesystem::path(ESCAPE_CONTENT_DIR) / "escape" / "levels";
  return static_cast<int>(std::count_if(
      std::filesystem::directory_iterator(folder), {},
      [](const auto& entry) { return entry.path().filename().string().ends_with("_map.json"); }));
}

TEST(LevelDocumentTextTest, SampleLevelsWrittenBackReadAsTheSameRecords) {
  const int count = SampleLevelCount();
  // With no files found the loop would not run and the test would pass without checking anything.
  ASSERT_GT(count, 0);
  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE(number);
    const LevelDocumentTexts written = LevelDocumentText::Write(RuleLevel::SampleLevel(number));
    const LevelDocumentTexts again = LevelDocumentText::Write(LevelDocumentText::Read(written, kNames));
    EXPECT_EQ(again.Map, written.Map);
    EXPECT_EQ(again.Goal, written.Goal);
    EXPECT_EQ(again.Station, written.Station);
  }
}

}  // namespace
}  // namespace escape::test
