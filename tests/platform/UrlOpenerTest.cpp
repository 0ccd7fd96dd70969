/*
 * Checks which addresses UrlOpener hands over and how it finds a program in a list of folders. The
 * fixture installs a recorder that collects handed-over addresses in a vector, so a test can
 * compare what got through with what was refused. The search test needs no fixture, because
 * FindOnPath takes the folder list as an argument.
 */
#include "platform/system/UrlOpener.h"

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScopedTempFolder.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UrlOpener::SetRecorder([this](const std::string& url) { opened.push_back(url); });
  }
  // The recorder captures this fixture, so it has to go before the fixture does; a later Open
  // would otherwise write into a destroyed vector.
  void TearDown() override { UrlOpener::SetRecorder(nullptr); }

  std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OnlyWebAndMailAddressesAreHandedOverAndTheLogLeavesTheQueryOut) {
  ScopedLogCapture log;
  EXPECT_TRUE(UrlOpener::Open("https://example.com/privacy?user=42"));
  EXPECT_TRUE(UrlOpener::Open("mailto:feedback@example.com?subject=Hi"));
  EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
  // The scheme is acceptable here; the line break alone causes the refusal.
  EXPECT_FALSE(UrlOpener::Open("https://example.com/\nnext"));
  EXPECT_FALSE(UrlOpener::Open("--help"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy?user=42",
                                              "mailto:feedback@example.com?subject=Hi"}));
  EXPECT_FALSE(log.Contains("user=42"));
  EXPECT_TRUE(log.Contains("https://example.com/privacy"));
}

TEST(UrlOpenerSearchTest, TheOpenerIsAnExecutableFileOnThePath) {
  testing::ScopedTempFolder folder;
  const std::filesystem::path empty = folder.Path() / "empty";
  const std::filesystem::path tools = folder.Path() / "tools";
  std::filesystem::create_directories(empty);
  std::filesystem::create_directories(tools);
  std::ofstream(tools / "xdg-open") << "#!/bin/sh\n";
  // A file whose name only begins with the wanted one must not count as a match.
  std::ofstream(empty / "xdg-open-not") << "";
  // The list holds a folder without the program, an empty entry and the tools folder, so the
  // search has to continue past the first two.
  const std::string path = empty.string() + "::" + tools.string();
  EXPECT_FALSE(UrlOpener::FindOnPath("xdg-open", path).has_value()) << "not executable yet";
  ::chmod((tools / "xdg-open").c_str(), 0755);
  EXPECT_EQ(UrlOpener::FindOnPath("xdg-open", path), tools / "xdg-open");
  EXPECT_FALSE(UrlOpener::FindOnPath("xdg-open", empty.string()).has_value());
  EXPECT_FALSE(UrlOpener::FindOnPath("xdg-open", "").has_value());
}

}  // namespace
}  // namespace platform
