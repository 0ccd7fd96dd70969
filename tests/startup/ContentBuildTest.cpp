/*
 * These tests run the content build on a small temporary content folder and read its output back
 * with the game's own package and version code. Build writes the manifest next to the tables and
 * starts the build; the tests then compare stored bytes, digests and paths, for shipped sets as
 * well as patch sets. The fixture is created anew for each test, but calls within one test share
 * its folder, so separate results need separate output names.
 */
#include "ContentBuild.h"

#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "startup/package/ContentPackage.h"
#include "startup/package/EncryptXXtea.h"

namespace escape {
namespace {

using testing::ReadText;
using testing::WriteText;

// The span only views the string's memory, so the string must outlive it and stay unchanged.
std::span<const std::byte> AsBytes(const std::string& text) {
  return std::as_bytes(std::span(text.data(), text.size()));
}

class ContentBuildScene : public ::testing::Test {
 protected:
  // One table is in place before each test, so a manifest naming the package "tables" has
  // something to pack.
  ContentBuildScene() { WriteText(content() / "tables" / "A.json", "{\"a\": 1}"); }

  std::filesystem::path content() const { return folder.Path() / "content"; }
  // Each call overwrites the manifest. An empty key means none is given, and a patch version that
  // is not empty asks for a patch set.
  bool Build(const std::string& manifest, const std::string& key, const std::string& output = "out",
             const std::string& patch_version = "") {
    WriteText(content() / ContentBuild::kManifestFile, manifest);
    return ContentBuild::Run({content(), folder.Path() / output, key, patch_version});
  }

  platform::testing::ScopedTempFolder folder;
};

TEST_F(ContentBuildScene, TheSameContentGivesTheSameBytes) {
  const std::string manifest = R"({"VersionNum": 4, "Packages": [{"Name": "tables", "Encrypted": false}]})";
  ASSERT_TRUE(Build(manifest, "", "first"));
  ASSERT_TRUE(Build(manifest, "", "second"));
  const std::string first = ReadText(folder.Path() / "first" / "streaming" / "assets" / "tables.bytes");
  EXPECT_EQ(first, ReadText(folder.Path() / "second" / "streaming" / "assets" / "tables.bytes"));
  const auto data = VersionConfiguration::Parse(
      ReadText(folder.Path() / "first" / "resources" / "assets" / "version.bytes"), "built");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->VersionNum, 4);
  EXPECT_EQ(data->Bundles[0].Size, first.size());
  // Size and digest describe the stored file as a whole, not the tables inside it.
  EXPECT_EQ(data->Bundles[0].MD5, BundleConfig::EncryptMD5(AsBytes(first)));
  const auto package = ContentPackage::Open(AsBytes(first), "tables.bytes");
  ASSERT_TRUE(package);
  // The entry is found by its file name without the extension.
  EXPECT_EQ(testing::TextEntry(*package, "A"), "{\"a\": 1}");
}

TEST_F(ContentBuildScene, PackagesAreEncryptedUnlessToldNotToAndOpenWithTheKeyOnly) {
  // Leaving out the Encrypted flag must act like setting it to true, so both manifests get the
  // same checks.
  for (const char* manifest : {R"({"Packages": [{"Name": "tables", "Encrypted": true}]})",
                               R"({"Packages": [{"Name": "tables"}]})"}) {
    SCOPED_TRACE(manifest);
    ASSERT_TRUE(Build(manifest, testing::kTestPackageKey));
    const std::string stored = ReadText(folder.Path() / "out" / "streaming" / "assets" / "tables.bytes");
    // The stored bytes must not open as a package until they are decrypted with the key.
    EXPECT_FALSE(ContentPackage::Open(AsBytes(stored), "stored"));
    const auto plain = EncryptXXtea::Decrypt(AsBytes(stored), testing::kTestPackageKey);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(ContentPackage::Open(*plain, "decrypted"));
  }
}

TEST_F(ContentBuildScene, APatchSetLiesWhereTheGameAsksForIt) {
  WriteText(content() / "gameconfig" / "json" / "T.json", "{}");
  const std::string manifest =
      R"({"VersionNum": 7, "Packages": [{"Name": "tables"}, {"Name": "gameconfig/json", "Encrypted": false}]})";
  ASSERT_TRUE(Build(manifest, testing::kTestPackageKey, "shipped"));
  ASSERT_TRUE(Build(manifest, testing::kTestPackageKey, "patchset", "1.2.0"));
  const std::filesystem::path root = folder.Path() / "patchset" / "patch" / "android" / "1.2.0";
  EXPECT_EQ(ReadText(root / "version.txt"), "7\n");
  const auto data = VersionConfiguration::Parse(ReadText(root / "assets" / "version.bytes"), "patch");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->VersionNum, 7);
  // In a patch set the file name carries the digest, while the content equals the shipped file
  // byte for byte. For the encrypted package the digest is taken over the encrypted bytes, so a
  // download can be checked before decryption.
  for (const BundleConfig& bundle : data->Bundles) {
    const std::string stored = ReadText(root / "assets" / (bundle.GetUpdatedBundleName() + ".bytes"));
    EXPECT_EQ(BundleConfig::EncryptMD5(AsBytes(stored)), bundle.MD5) << bundle.Name;
    EXPECT_EQ(stored, ReadText(folder.Path() / "shipped" / "streaming" / "assets" / (bundle.Name + ".bytes")))
        << bundle.Name;
  }
  // The digest goes in front of the last part of the name only, so "gameconfig/json" keeps its
  // folder and becomes gameconfig/<digest>_json.bytes.
  EXPECT_TRUE(std::filesystem::exists(root / "assets" / "gameconfig" /
                                      (data->Find("gameconfig/json")->MD5 + "_json.bytes")));
  // The patch version becomes a folder name, so one that climbs out with ".." is refused before
  // the output folder is made.
  EXPECT_FALSE(Build(manifest, testing::kTestPackageKey, "bad", "../1"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad"));
}

TEST_F(ContentBuildScene, RefusesWhatTheGameWouldRefuseAndWritesNothing) {
  // All cases build without a key. Those about names, cycles and folders turn encryption off, so
  // the missing key cannot be what makes them fail.
  const std::pair<const char*, const char*> cases[] = {
      {"flagged without a key", R"({"Packages": [{"Name": "tables", "Encrypted": true}]})"},
      {"unflagged without a key", R"({"Packages": [{"Name": "tables"}]})"},
      {"name leaving the folder", R"({"Packages": [{"Name": "../tables", "Encrypted": false}]})"},
      {"dependency cycle",
       R"({"Packages": [{"Name": "tables", "Encrypted": false, "Dependency": ["tables"]}]})"},
      {"bad folder",
       R"({"BundleRelativePath": "/abs", "Packages": [{"Name": "tables", "Encrypted": false}]})"},
      {"no list", R"({"VersionNum": 1})"},
  };
  for (const auto& [name, manifest] : cases) {
    EXPECT_FALSE(Build(manifest, "")) << name;
    // All cases share the default output folder, so a single one that wrote something would also
    // fail this check for those after it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out")) << name;
  }
}

}  // namespace
}  // namespace escape
