/*
 * Checks the rules for content package data: which names, versions and paths are accepted, how
 * version data is parsed and written back, and how package and asset names are derived. Most tests
 * walk a table of inputs with the expected answer and print the input on failure, so a new rule
 * usually needs just a new row. The parser tests feed JSON text to VersionConfiguration::Parse,
 * which answers with an empty result and an error in the log when it refuses the data.
 */
#include "startup/package/VersionConfiguration.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "startup/package/ContentPackageNames.h"
#include "startup/package/ContentPackageUtils.h"

namespace escape {
namespace {

// 32 lower-case hex digits, the form in which a parsed MD5 is expected to come back.
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";

// Version data with one package whose fields are given as JSON fragments.
std::string OnePackage(const std::string& name_json, const std::string& extra = "",
                       const std::string& path_json = "\"assets\"") {
  // The fragments go in unquoted, so a caller can pass a name that is not a string, such as 12.
  // `extra` lands after Size and must begin with a comma; a row that passes another Size therefore
  // repeats the key.
  return R"({"VersionNum": 3, "BundleRelativePath": )" + path_json + R"(, "Bundles": [{"Name": )" +
         name_json + R"(, "MD5": ")" + kDigest + R"(", "Size": 10)" + extra + "}]}";
}

TEST(ContentPackageNamesTest, NamesTable) {
  // The name with a NUL is built with an explicit length of 3, because a plain literal would end
  // at the NUL and test just "a". The last two rows fix the length limit: 128 characters pass and
  // 129 do not. Of the dotted names, one suffix as in "ui.en" is accepted, a second one or an
  // empty one is not.
  const std::pair<std::string, bool> cases[] = {
      {"gameconfig/json", true},
      {"ui", true},
      {"ui.en", true},
      {"a-b_c/D9", true},
      {"", false},
      {"..", false},
      {"../x", false},
      {"a/../b", false},
      {"a/./b", false},
      {"/abs", false},
      {"a//b", false},
      {"a/", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {"c:x", false},
      {"a b", false},
      {"a\nb", false},
      {"ui.en.gb", false},
      {"ui.", false},
      {".hidden", false},
      {std::string(128, 'a'), true},
      {std::string(129, 'a'), false},
  };
  for (const auto& [name, valid] : cases) {
    EXPECT_EQ(ContentPackageNames::IsValidName(name), valid) << name;
  }
  EXPECT_TRUE(ContentPackageNames::IsValidApplicationVersion("1.2.0"));
  // Dots may only stand between numbers, so an empty part at the start, middle or end is refused,
  // as are letters and slashes.
  for (const char* version : {"", "1..2", ".1", "1.", "1/2", "../1", "1a"}) {
    EXPECT_FALSE(ContentPackageNames::IsValidApplicationVersion(version)) << version;
  }
}

TEST(ContentPackageNamesTest, ContainmentTable) {
  // Containment is judged after ".." is resolved: "/cache/a/../b" becomes "/cache/b" and stays
  // inside, while "/cache/a/../../etc" becomes "/etc". The folder itself does not count as inside,
  // and "/cachex/a" shows that a shared text prefix is not enough.
  const std::pair<const char*, bool> cases[] = {
      {"/cache/1.2.0/assets/x.bytes", true},
      {"/cache/a/../b", true},
      {"/cache", false},
      {"/cache/", false},
      {"/cache/..", false},
      {"/cache/../etc/passwd", false},
      {"/cache/a/../../etc", false},
      {"/cachex/a", false},
      {"/etc/passwd", false},
  };
  for (const auto& [path, inside] : cases) {
    EXPECT_EQ(ContentPackageNames::IsContained("/cache", path), inside) << path;
  }
  // A trailing slash on the base folder must not change the answer.
  EXPECT_TRUE(ContentPackageNames::IsContained("/cache/", "/cache/a"));
}

TEST(VersionConfigurationTest, RefusesHostileOrBrokenData) {
  // Each row breaks one rule in otherwise plausible data. The numeric rows sit just past a limit:
  // 4294967296 is 2^32, one more than an unsigned 32-bit CRC can hold, and 2147483648 is 2^31, one
  // more than a signed 32-bit VersionNum can hold. The dependency rows cover a package that needs
  // itself, one that needs an absent package, and two that need each other. The last row has a NUL
  // between tokens and passes its length, 33, so that the text after the NUL reaches the parser.
  const std::string cases[] = {
      OnePackage(R"("../../etc/passwd")"),
      OnePackage(R"("/etc/passwd")"),
      OnePackage(R"("a\\b")"),
      OnePackage(R"("a\u0000b")"),
      OnePackage("\"" + std::string(200, 'n') + "\""),
      OnePackage(R"("ok")", "", R"("../outside")"),
      OnePackage(R"("ok")", "", R"("/abs")"),
      OnePackage(R"("ok")", "", R"("a\\b")"),
      OnePackage(R"("ok")", R"(, "Dependency": ["ok"])"),
      OnePackage(R"("ok")", R"(, "Dependency": ["missing"])"),
      OnePackage(R"("ok")", R"(, "Size": -1)"),
      OnePackage(R"("ok")", R"(, "CRC": 4294967296)"),
      OnePackage(R"("ok")", R"(, "Encrypted": "yes")"),
      OnePackage("12"),
      R"({"VersionNum": 1, "BundleRelativePath": "assets", "Bundles": [{"Name": "ok", "MD5": "xyz", "Size": 1}]})",
      R"({"VersionNum": -1, "BundleRelativePath": "assets", "Bundles": []})",
      R"({"VersionNum": 2147483648, "BundleRelativePath": "assets", "Bundles": []})",
      R"({"VersionNum": 1.5, "BundleRelativePath": "assets", "Bundles": []})",
      R"({"BundleRelativePath": "assets", "Bundles": []})",
      R"({"VersionNum": 1, "BundleRelativePath": "assets", "Bundles": {}})",
      R"({"VersionNum": 1, "BundleRelativePath": "assets", "Bundles": [{"Name": "a", "MD5": ")" +
          std::string(kDigest) + R"(", "Size": 1}, {"Name": "a", "MD5": ")" + kDigest + R"(", "Size": 1}]})",
      R"({"VersionNum": 1, "BundleRelativePath": "assets", "Bundles": [)"
      R"({"Name": "a", "Dependency": ["b"], "MD5": ")" +
          std::string(kDigest) +
          R"(", "Size": 1},)"
          R"({"Name": "b", "Dependency": ["a"], "MD5": ")" +
          kDigest + R"(", "Size": 1}]})",
      "null",
      "[]",
      "{\"VersionNum\": 1, \"BundleRelativePath\": \"assets\", \"Bundles\": [",
      std::string("{\"VersionNum\": 1,\0 \"Bundles\": []}", 33),
  };
  for (const std::string& text : cases) {
    // A fresh capture for each row, so an error logged for an earlier row cannot satisfy the check
    // for this one.
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(VersionConfiguration::Parse(text, "test data")) << text;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "version data test data")) << text;
  }
}

TEST(VersionConfigurationTest, ReadsByNameAndWritesInOrder) {
  // The text starts with a UTF-8 byte order mark and lists its keys in a different order from the
  // written form, so the values can only be found by name. The first package depends on one that
  // is listed after it, which is allowed.
  const std::string text =
      "\xEF\xBB\xBF"
      R"({"Bundles": [{"Size": 7, "Name": "gameconfig/json",
      "MD5": "0123456789ABCDEF0123456789ABCDEF", "Dependency": ["ui"], "CRC": 9},
      {"Name": "ui", "MD5": "0123456789abcdef0123456789abcdef", "Size": 1, "Encrypted": true}],
      "NeedFixBundles": true, "BundleRelativePath": "assets", "VersionNum": 12})";
  const auto data = VersionConfiguration::Parse(text, "test");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->VersionNum, 12);
  EXPECT_TRUE(data->NeedFixBundles);
  ASSERT_EQ(data->Bundles.size(), 2u);
  // The input spells this digest in upper case; parsing lowers it, so later comparisons need not
  // care about case.
  EXPECT_EQ(data->Bundles[0].MD5, kDigest);
  EXPECT_EQ(data->Bundles[0].CRC, 9u);
  EXPECT_TRUE(data->Bundles[1].Encrypted);
  const std::string written = data->ToJsonText();
  // The top-level keys keep a fixed order of their own, while the keys within a package come out
  // alphabetically. Each find gives the first occurrence in the text.
  EXPECT_LT(written.find("\"VersionNum\""), written.find("\"BundleRelativePath\""));
  EXPECT_LT(written.find("\"BundleRelativePath\""), written.find("\"NeedFixBundles\""));
  EXPECT_LT(written.find("\"NeedFixBundles\""), written.find("\"Bundles\""));
  EXPECT_LT(written.find("\"CRC\""), written.find("\"Dependency\""));
  EXPECT_LT(written.find("\"Encrypted\""), written.find("\"MD5\""));
  EXPECT_LT(written.find("\"Name\""), written.find("\"Size\""));
  // Writing must lose nothing: parsing the written text gives data equal to the first result.
  EXPECT_EQ(VersionConfiguration::Parse(written, "written"), data);
}

// The digest goes after the last slash, so the folder part of the name stays intact; a name
// without a slash gets it at the front.
TEST(BundleConfigTest, UpdatedNamesCarryTheDigestBeforeTheFilePart) {
  BundleConfig bundle;
  bundle.MD5 = "d";
  bundle.Name = "gameconfig/json";
  EXPECT_EQ(bundle.GetUpdatedBundleName(), "gameconfig/d_json");
  bundle.Name = "ui";
  EXPECT_EQ(bundle.GetUpdatedBundleName(), "d_ui");
}

TEST(ContentPackageUtilsTest, ResolveAssetPathTable) {
  struct Case {
    const char* path;
    // Empty when the path cannot be split into a package and an asset.
    std::optional<std::pair<std::string, std::string>> expected;
  };
  // The split is at the last slash, so "a/b/c" gives package "a/b" and asset "c". An empty asset
  // name is accepted, as in "a/", but an empty package name is not, as in "/GameGift".
  const Case cases[] = {
      {"gameconfig/json/GameGift", std::pair<std::string, std::string>{"gameconfig/json", "GameGift"}},
      {"a/b/c", std::pair<std::string, std::string>{"a/b", "c"}},
      {"a/", std::pair<std::string, std::string>{"a", ""}},
      {"GameGift", std::nullopt},
      {"/GameGift", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto resolved = ContentPackageUtils::ResolveAssetPath(c.path);
    // Stops the test on a mismatch, so `expected` surely has a value when it is read below.
    ASSERT_EQ(resolved.has_value(), c.expected.has_value()) << c.path;
    if (resolved) {
      EXPECT_EQ(resolved->PackageName, c.expected->first) << c.path;
      EXPECT_EQ(resolved->AssetName, c.expected->second) << c.path;
    }
  }
}

}  // namespace
}  // namespace escape
