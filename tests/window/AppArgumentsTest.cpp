/*
 * Checks how the command line becomes options. Parse gives one of three outcomes: options to run
 * with, an error that explains a refusal, or an answer to print instead of running. The tests take
 * these in turn and also fix the defaults that apply without arguments.
 */
#include "app/AppArguments.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

TEST(AppArgumentsTest, EveryOptionIsRead) {
  const AppArguments::Result result =
      AppArguments::Parse({"--headless", "--frames", "600", "--fixed-step", "--size", "270x480",
                           "--screenshot", "out.png", "--screenshot-at", "10:a.png", "--screenshot-at",
                           "20:b:c.png", "--replay", "r.json", "--data-dir", "data", "--report", "run.json"});
  ASSERT_TRUE(result.options) << result.error;
  const AppOptions& options = *result.options;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 600);
  EXPECT_TRUE(options.fixed_step);
  EXPECT_EQ(options.width, 270);
  EXPECT_EQ(options.height, 480);
  EXPECT_EQ(options.screenshot, "out.png");
  ASSERT_EQ(options.screenshots_at.size(), 2u);
  EXPECT_EQ(options.screenshots_at[0].frame, 10);
  // Only the first colon separates frame from file: "20:b:c.png" is frame 20 and file "b:c.png".
  EXPECT_EQ(options.screenshots_at[1].file, "b:c.png");
  EXPECT_EQ(options.replay, "r.json");
  EXPECT_EQ(options.data_dir, "data");
  EXPECT_EQ(options.report, "run.json");
}

TEST(AppArgumentsTest, NoArgumentsOpenThePortraitWindowUntilItCloses) {
  const AppArguments::Result result = AppArguments::Parse({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  // No frame count means no limit, which is different from a count of 0; that one is refused
  // below.
  EXPECT_FALSE(result.options->frames);
  EXPECT_EQ(result.options->width, 540);
  EXPECT_EQ(result.options->height, 960);
}

TEST(AppArgumentsTest, BadArgumentsAreRefusedWithTheReason) {
  // The reason is a fragment of the expected message. "12x" must be refused whole and not read as
  // 12, and "5:" has a frame but no file name.
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "at least 1"},
      {{"--frames", "12x"}, "at least 1"},
      {{"--size", "540"}, "WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "WIDTHxHEIGHT"},
      {{"--size", "540x99999"}, "WIDTHxHEIGHT"},
      {{"--screenshot-at", "out.png"}, "FRAME:FILE.png"},
      {{"--screenshot-at", "5:"}, "FRAME:FILE.png"},
      {{"--report", ""}, "--report needs a value"},
      {{"--headless", "--bogus"}, "unknown argument \"--bogus\""},
  };
  for (const auto& [arguments, reason] : cases) {
    const AppArguments::Result result = AppArguments::Parse(arguments);
    EXPECT_FALSE(result.options) << arguments.front();
    EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
  }
}

TEST(AppArgumentsTest, HelpAndVersionAnswerInsteadOfRunning) {
  // Help wins over the option before it, so no options come back although "--headless" is valid.
  const AppArguments::Result help = AppArguments::Parse({"--headless", "--help"});
  EXPECT_FALSE(help.options);
  EXPECT_TRUE(help.error.empty());
  ASSERT_TRUE(help.answer);
  for (const char* option : {"--headless", "--frames N", "--replay FILE.json", "--control", "--version"}) {
    // The line break and two spaces tie the match to the start of a help line, so a mention of the
    // option inside other text does not count.
    EXPECT_NE(help.answer->find(std::string("\n  ") + option), std::string::npos) << option;
  }
  EXPECT_EQ(AppArguments::Parse({"-h"}).answer, help.answer);

  const AppArguments::Result version = AppArguments::Parse({"--version"});
  ASSERT_TRUE(version.answer);
  EXPECT_EQ(*version.answer, std::string("escape ") + ESCAPE_VERSION);
}

}  // namespace
}  // namespace escape
