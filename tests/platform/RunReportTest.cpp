/*
 * Checks how the platform gathers a run's figures: a report made of named sections, and the two
 * collectors of frame times and draw counts. Sections are registered as functions, called when the
 * report is built and written out as JSON. The collectors take one sample per frame and give
 * medians, with zeros before the first sample.
 */
#include "ScopedTempFolder.h"
#include "platform/core/Log.h"
#include "platform/host/FrameDraws.h"
#include "platform/host/FrameTimes.h"
#include "platform/host/RunReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

TEST(RunReportTest, SectionsAreComputedWhenBuiltAndABrokenOneIsNull) {
  RunReport report;
  int frames = 0;
  report.AddSection("frames", [&] { return frames; });
  report.AddSection("scene", [] { return nlohmann::json{{"name", "Home"}}; });
  report.AddSection("board", []() -> nlohmann::json { throw std::runtime_error("no board"); });
  ScopedLogCapture log;
  // The second "frames" is refused and the first stays, so the report shows 600 and not -1. The
  // capture opens just before, in time for this warning and the later error.
  report.AddSection("frames", [] { return -1; });
  // Changed after registration: 600 in the result shows that the function runs inside Build.
  frames = 600;

  const nlohmann::json built = report.Build();
  EXPECT_EQ(built, nlohmann::json::parse(R"({"frames": 600, "scene": {"name": "Home"}, "board": null})"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"frames\" is already there"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no board"));

  report.RemoveSection("board");
  EXPECT_FALSE(report.HasSection("board"));
  EXPECT_FALSE(report.Build().contains("board"));
}

TEST(RunReportTest, WriteGivesAFileThatParsesOrSaysItFailed) {
  testing::ScopedTempFolder folder;
  RunReport report;
  // The byte FF cannot occur in UTF-8, yet the file has to parse and the label has to stay a
  // string.
  report.AddSection("label", [] { return std::string("broken \xFF text"); });

  ASSERT_TRUE(report.Write(folder / "run.json"));
  const nlohmann::json written = nlohmann::json::parse(std::ifstream(folder / "run.json"));
  EXPECT_TRUE(written["label"].is_string());

  ScopedLogCapture log;
  EXPECT_FALSE(report.Write(folder / "missing" / "run.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
}

TEST(FrameTimesTest, MedianAndMaximum) {
  FrameTimes times;
  EXPECT_EQ(times.MedianMilliseconds(), 0);
  EXPECT_EQ(times.MaxMilliseconds(), 0);
  for (const double milliseconds : {4.0, 1.0, 9.0}) {
    times.Add(milliseconds);
  }
  EXPECT_EQ(times.MedianMilliseconds(), 4);
  // Sorted, the samples are now 1, 4, 5, 9; an even count takes the mean of the middle two, (4 +
  // 5) / 2 = 4.5.
  times.Add(5);
  EXPECT_EQ(times.MedianMilliseconds(), 4.5);
  EXPECT_EQ(times.MaxMilliseconds(), 9);
  EXPECT_EQ(times.Count(), 4);
}

TEST(FrameDrawsTest, MediansPerFrameAndTheSkippedFrames) {
  FrameDraws draws;
  EXPECT_EQ(draws.Report(),
            (nlohmann::json{{"pixels", 0}, {"calls", 0}, {"skipped", 0}, {"skipped_frames", 0}}));
  draws.Add({1000, 10, false});
  draws.Add({0, 0, true});
  draws.Add({500, 4, false});
  draws.Add({0, 0, true});
  draws.Add({0, 0, true});
  // Skipped frames count as samples too: pixels sort to 0, 0, 0, 500, 1000 with median 0, and the
  // flags to 0, 0, 1, 1, 1 with median 1.
  EXPECT_EQ(draws.Report(),
            (nlohmann::json{{"pixels", 0}, {"calls", 0}, {"skipped", 1}, {"skipped_frames", 3}}));
  // With six samples the middle pairs are averaged: pixels (0 + 500) / 2 = 250, calls (0 + 4) / 2
  // = 2, skipped (0 + 1) / 2 = 0.5.
  draws.Add({800, 6, false});
  EXPECT_EQ(draws.Report(),
            (nlohmann::json{{"pixels", 250}, {"calls", 2}, {"skipped", 0.5}, {"skipped_frames", 3}}));
}

}  // namespace
}  // namespace platform
