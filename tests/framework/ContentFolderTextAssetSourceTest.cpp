/*
 * Loads text assets from fixture folders, where a package folder and an asset name together pick a
 * file below the root. A pair that matches no asset gives an empty result. Malformed names, and
 * names that climb out of the root, must also log a refusal.
 */
#include "framework/ContentFolderTextAssetSource.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace escape {
namespace {

TEST(ContentFolderTextAssetSourceTest, ReadsPackageFolderAndAssetFile) {
  ContentFolderTextAssetSource source(ESCAPE_FIXTURES_DIR "/content");
  EXPECT_EQ(source.LoadTextAsset("gameconfig/json", "Sample"), std::optional<std::string>("{\"1\": {}}\n"));
  EXPECT_FALSE(source.LoadTextAsset("gameconfig/json", "Absent"));
  EXPECT_FALSE(source.LoadTextAsset("gameconfig", "json"));
}

TEST(ContentFolderTextAssetSourceTest, RefusesNamesThatLeaveTheRoot) {
  ContentFolderTextAssetSource source(ESCAPE_FIXTURES_DIR "/content/gameconfig/json");
  // The pair "../json" and "Sample" leads back to a file that exists, so the empty result there
  // comes from the name check and not from a missing file.
  const std::pair<std::string, std::string> refused[] = {
      {"..", "Sample"},
      {"../json", "Sample"},
      {"a/../..", "Sample"},
      {"/etc", "passwd"},
      {"gameconfig\\json", "x"},
      {"gameconfig//json", "x"},
      {"", "Sample"},
      {".", "Sample"},
      {"gameconfig/json", ".."},
      {"gameconfig/json", "a/b"},
      {"gameconfig/json", "a\\b"},
      {"gameconfig/json", ""},
      {"c:", "x"},
  };
  for (const auto& [package, asset] : refused) {
    // A new capture for each row keeps an earlier warning from satisfying a later check.
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(source.LoadTextAsset(package, asset)) << package << " / " << asset;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "refused")) << package << " / " << asset;
  }
}

}  // namespace
}  // namespace escape
