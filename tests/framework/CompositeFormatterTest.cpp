/*
 * Runs a table of format texts through CompositeFormatter and checks that good placeholders are
 * filled, while malformed ones or those without an argument stay in the text as written and do not
 * throw.
 */
#include "framework/CompositeFormatter.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace escape {
namespace {

struct FormatCase {
  const char* format;
  std::vector<FormatArgument> arguments;
  const char* expected;
};

TEST(CompositeFormatterTest, PlaceholdersEscapesAndMalformedTexts) {
  // The 00 format pads to at least two digits: 123 stays whole, the sign of -5 is not counted, and
  // text ignores it. Doubled braces give one brace, and percent signs have no meaning.
  const FormatCase cases[] = {
      {"Level {0}", {12}, "Level 12"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"x"}, "xx"},
      {"{0:00}:{1:00}:{2:00}", {1, 2, 35}, "01:02:35"},
      {"{0:00}", {123}, "123"},
      {"{0:00}", {-5}, "-05"},
      {"{0:00}", {"ab"}, "ab"},
      {"{{0}} is {0}", {7}, "{0} is 7"},
      {"}} and {{", {1}, "} and {"},
      {"%s %d %n", {"x"}, "%s %d %n"},
      {"{1} missing", {"only"}, "{1} missing"},
      {"{x} {0", {"v"}, "{x} {0"},
      {"{}{-1}{ 0}", {"v"}, "{}{-1}{ 0}"},
      {"lone } brace", {"v"}, "lone } brace"},
      {"{0}", {2.5}, "2.5"},
  };
  // One capture spans the whole table, so the warning may come from whichever case keeps its
  // placeholder.
  platform::ScopedLogCapture capture;
  for (const FormatCase& c : cases) {
    EXPECT_EQ(CompositeFormatter::Format(c.format, c.arguments), c.expected) << c.format;
  }
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "placeholder kept as written"));
}

}  // namespace
}  // namespace escape
