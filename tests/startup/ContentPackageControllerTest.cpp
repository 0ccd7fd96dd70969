/*
 * Boots a content package controller over a prepared folder of version data and packages, then
 * checks what it loads, caches, counts and logs. Version files are written before scene.Boot(),
 * because the choice between the shipped and the downloaded copy is made there; package files may
 * also change after it, because they are examined when a package is loaded. Asynchronous loads
 * make progress through scene.engine.Step, so those tests advance frames by hand. Expected
 * failures are read from a ScopedLogCapture that has to exist before the call that logs.
 */
#include "startup/package/ContentPackageController.h"

#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "startup/package/PackageAutomaticReleaser.h"
#include "startup/package/PackageTextAssetSource.h"

namespace escape {
namespace {

using testing::PackageScene;
using testing::ReadText;
using testing::WriteText;

// The shipped version data with another number, written as the downloaded copy.
void WriteUpdatedVersion(PackageScene& scene, int version_num) {
  // Parsing the shipped text and serializing it again keeps its bundle list, so the number is the
  // only value that is changed. A failed ASSERT leaves this helper but not the test that called
  // it.
  auto data = VersionConfiguration::Parse(ReadText(scene.ShippedVersionFile()), "shipped");
  ASSERT_TRUE(data);
  data->VersionNum = version_num;
  WriteText(scene.UpdatedVersionFile(), data->ToJsonText());
}

TEST(ContentPackageBootTest, ChoosesBetweenShippedAndDownloadedVersionData) {
  struct Case {
    const char* name;
    int updated;  // 0: no downloaded copy, -1: an unparsable one
    int expected_version;
    bool updated_folder_kept;
  };
  // The shipped data has number 12. A download of 12 or 13 is therefore chosen and kept, while 11
  // is lower, so the shipped data wins and the downloaded file is gone after boot.
  const Case cases[] = {
      {"none", 0, 12, false},
      {"equal numbers take the download", 12, 12, true},
      {"newer download", 13, 13, true},
      {"older download is removed", 11, 12, false},
      {"unparsable download is removed", -1, 12, false},
  };
  for (const Case& c : cases) {
    // A new scene for each row keeps a file written for one case from deciding the next.
    PackageScene scene;
    if (c.updated > 0) {
      WriteUpdatedVersion(scene, c.updated);
    } else if (c.updated < 0) {
      // The text breaks off inside a key. The 13 before the break is higher than the shipped 12,
      // so the expected 12 also shows that nothing from a partly read text is used.
      WriteText(scene.UpdatedVersionFile(), "{\"VersionNum\": 13, \"Bund");
    }
    ContentPackageController& controller = scene.Boot();
    EXPECT_TRUE(controller.IsInitialized()) << c.name;
    EXPECT_EQ(controller.VersionNumber(), c.expected_version) << c.name;
    // The check is on the version file itself, which must survive exactly in the rows where the
    // download was chosen.
    EXPECT_EQ(std::filesystem::exists(scene.UpdatedVersionFile()), c.updated_folder_kept) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(scene.roots.persistent_data / "1.2.0" / "assets")) << c.name;
  }
}

TEST(ContentPackageBootTest, HostileDownloadedVersionDataTouchesNothingOutsideTheCache) {
  // A well-formed digest of 32 hex digits, so that the row using it stands out by its bundle name
  // and not by its MD5.
  const std::string digest = "0123456789abcdef0123456789abcdef";
  // Each text claims number 99, which would beat the shipped 12 if only numbers were compared. The
  // rows differ in what is unacceptable: parent steps in the folder, an absolute folder, parent
  // steps in a bundle name, a path in place of a digest, and a backslash in the folder.
  const std::string hostile[] = {
      R"({"VersionNum": 99, "BundleRelativePath": "../../outside", "Bundles": []})",
      R"({"VersionNum": 99, "BundleRelativePath": "/tmp", "Bundles": []})",
      R"({"VersionNum": 99, "BundleRelativePath": "assets", "Bundles": [{"Name": "../../../outside/x", "MD5": ")" +
          digest + R"(", "Size": 1}]})",
      R"({"VersionNum": 99, "BundleRelativePath": "assets", "Bundles": [{"Name": "base", "MD5": "../../x", "Size": 1}]})",
      R"({"VersionNum": 99, "BundleRelativePath": "as\\sets", "Bundles": []})",
  };
  for (const std::string& text : hostile) {
    PackageScene scene;
    const std::filesystem::path outside = scene.folder / "outside";
    WriteText(outside / "keep.txt", "kept");
    WriteText(scene.UpdatedVersionFile(), text);
    // The refusal is logged during boot, so the capture has to start before it.
    platform::ScopedLogCapture capture;
    ContentPackageController& controller = scene.Boot();
    EXPECT_EQ(controller.VersionNumber(), 12) << text;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "refused")) << text;
    EXPECT_EQ(ReadText(outside / "keep.txt"), "kept") << text;
    // The recursive walk counts folders as well as files, so even an empty folder created here
    // would raise the count above the one marker file. The marker's text covers the other
    // direction, a change or a deletion.
    std::size_t outside_entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(outside)) {
      ++outside_entries;
    }
    EXPECT_EQ(outside_entries, 1u) << text;
    EXPECT_FALSE(std::filesystem::exists(scene.folder / "tmp")) << text;
    // Refusing the download must leave the shipped data in use, not merely report its number.
    EXPECT_TRUE(controller.LoadPackage("base", false)) << text;
  }
}

TEST(ContentPackageBootTest, BrokenShippedVersionDataLeavesNoPackage) {
  PackageScene scene;
  WriteText(scene.ShippedVersionFile(), "not json");
  platform::ScopedLogCapture capture;
  ContentPackageController& controller = scene.Boot();
  EXPECT_FALSE(controller.IsInitialized());
  // Boot still returns a controller when it has no version data, and a query on it has to answer
  // false.
  EXPECT_FALSE(controller.PackageExists("base"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "shipped version data"));
}

TEST(ContentPackageBootTest, LocalizedBaseNamesStayAsTheyAre) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  // The set holds the base name without a language ending. A localized base name, a name with an
  // ending and a name that is not localized all come back unchanged.
  EXPECT_EQ(controller.LocalizedBundleSet(), (std::set<std::string, std::less<>>{"ui"}));
  EXPECT_EQ(controller.GetBundleName("ui"), "ui");
  EXPECT_EQ(controller.GetBundleName("ui.en"), "ui.en");
  EXPECT_EQ(controller.GetBundleName("base"), "base");
}

TEST(ContentPackageFileTest, MismatchedOrDamagedDownloadsFallBackToTheShippedCopy) {
  struct Case {
    const char* name;
    // Bytes written as the downloaded file of "base".
    std::string download;
  };
  // The first row differs in size. The second is brought to the right size below, so only its
  // digest can give it away.
  const Case cases[] = {
      {"wrong size", "short"},
      {"same size, wrong digest", std::string(200, 'x')},
  };
  for (const Case& c : cases) {
    PackageScene scene;
    ContentPackageController& controller = scene.Boot();
    const BundleConfig& base = *controller.LocalVersionConfiguration().Find("base");
    std::string download = c.download;
    // The real size is known only after boot, so a length of 200 marks the row that must match it.
    // The resize cuts or extends the text to exactly base.Size bytes, all of them 'x'.
    if (download.size() == 200) {
      download.resize(base.Size, 'x');
    }
    WriteText(*controller.UpdatedPackageFile(base, controller.LocalVersionConfiguration()), download);
    // Starting the capture after boot ties the warning to the load, where the downloaded file is
    // compared with its size and digest.
    platform::ScopedLogCapture capture;
    const auto package = controller.LoadPackage("base", false);
    ASSERT_TRUE(package) << c.name;
    EXPECT_EQ(testing::TextEntry(*package, "Hello"), "{\"hello\": 1}") << c.name;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "the shipped copy is used")) << c.name;
  }
}

TEST(ContentPackageFileTest, ShippedFilesThatDoNotMatchOrOpenAreRefusedByName) {
  struct Case {
    const char* name;
    // When true, the version data is rewritten to agree with the damaged bytes, so the digest
    // check passes and the failure comes from opening the archive. When false, the old digest
    // stays and the load stops there.
    bool keep_size_and_digest;
    const char* message;
  };
  const Case cases[] = {
      {"digest", false, "does not match its MD5"},
      {"damaged archive", true, "base.bytes is a damaged archive"},
  };
  for (const Case& c : cases) {
    PackageScene scene;
    const std::string original = ReadText(scene.ShippedPackage("base"));
    // The replacement has the original length, so the recorded size stays right in both rows and
    // needs no rewrite beside the digest.
    const std::string damaged(original.size(), 'z');
    WriteText(scene.ShippedPackage("base"), damaged);
    if (c.keep_size_and_digest) {
      auto data = VersionConfiguration::Parse(ReadText(scene.ShippedVersionFile()), "shipped");
      ASSERT_TRUE(data);
      for (BundleConfig& bundle : data->Bundles) {
        if (bundle.Name == "base") {
          bundle.MD5 = BundleConfig::EncryptMD5(std::as_bytes(std::span(damaged.data(), damaged.size())));
        }
      }
      WriteText(scene.ShippedVersionFile(), data->ToJsonText());
    }
    ContentPackageController& controller = scene.Boot();
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(controller.LoadPackage("base", false)) << c.name;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, c.message)) << c.name;
    // A failed load must not leave an entry behind that a later load would be given.
    EXPECT_FALSE(controller.IsCached("base")) << c.name;
  }
}

TEST(ContentPackageCacheTest, SharesPackagesAndCountsReferences) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  PackageTextAssetSource source(controller);
  EXPECT_EQ(source.LoadTextAsset("gameconfig/json", "GameLevelData"), "{\"1\": {}}");
  const auto first = controller.LoadPackage("gameconfig/json", false);
  EXPECT_EQ(controller.LoadPackage("gameconfig/json", false), first);
  // The text source's load holds one reference and the two direct loads add one each, 1 + 1 + 1 =
  // 3, while both direct loads return the same package.
  EXPECT_EQ(controller.ReferenceCount("gameconfig/json"), 3);

  // Loading "ui" brings in "base" with one reference. Unloading "ui" gives that reference back, so
  // both leave the cache together.
  EXPECT_TRUE(controller.LoadPackage("ui", false));
  EXPECT_EQ(controller.ReferenceCount("base"), 1);
  controller.UnloadPackage("ui");
  EXPECT_FALSE(controller.IsCached("ui"));
  EXPECT_FALSE(controller.IsCached("base"));

  // Loaded with true, "base" outlasts three unloads against a single load and also
  // UnloadAllPackages(false); it takes UnloadAllPackages(true) to remove it. "gameconfig/json" was
  // loaded with false and goes in the first sweep despite its three references.
  EXPECT_TRUE(controller.LoadPackage("base", true));
  for (int i = 0; i < 3; ++i) {
    controller.UnloadPackage("base");
  }
  EXPECT_TRUE(controller.IsCached("base"));
  controller.UnloadAllPackages(false);
  EXPECT_TRUE(controller.IsCached("base"));
  EXPECT_FALSE(controller.IsCached("gameconfig/json"));
  controller.UnloadAllPackages(true);
  EXPECT_FALSE(controller.IsCached("base"));
}

TEST(ContentPackageCacheTest, UnknownNamesAndMissingAssetsAreLogged) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ScopedLogCapture capture;
  EXPECT_FALSE(controller.LoadPackage("nowhere", false));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                               "Asset bundle loading error! Bundle info not found for name:nowhere"));
  // Here the bundle is known and the asset inside it is not, so the warning has to name both.
  EXPECT_FALSE(controller.LoadAsset<TextAsset>("base", "Absent"));
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Warning, "Asset loading failed bundle:base, asset:Absent"));
}

TEST(ContentPackageCacheTest, EncryptedShippedPackagesLoadBothWays) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto loaded = controller.LoadPackage("secret", false);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(testing::TextEntry(*loaded, "Vault"), "the vault");
  // Without this unload the asynchronous request would find the package in the cache and would not
  // have to decrypt the file again.
  controller.UnloadPackage("secret");
  const auto handle = controller.LoadPackageAsync("secret", false);
  // The request is still open when it is returned, and a single step is enough to complete it.
  EXPECT_FALSE(handle->IsCompleted());
  scene.engine.Step(0.016);
  ASSERT_TRUE(handle->IsCompleted());
  ASSERT_TRUE(handle->Package());
  EXPECT_EQ(testing::TextEntry(*handle->Package(), "Vault"), "the vault");
}

TEST(ContentPackageCacheTest, AsynchronousLoadsCompleteWithPackageOrError) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto unknown = controller.LoadPackageAsync("nowhere", false);
  // An unknown name fails at once, before any frame has run.
  EXPECT_TRUE(unknown->HasFailed());
  EXPECT_NE(unknown->Error().find("Bundle info not found by name: nowhere"), std::string::npos);

  const auto ui = controller.LoadPackageAsync("ui", false);
  // A synchronous load while the request runs finishes it at once and adds a reference.
  EXPECT_TRUE(controller.LoadPackage("ui", false));
  // The asynchronous request and the synchronous load count one each, giving 2. The dependency
  // "base" is still at 1 below, because it is counted for the dependent package and not for each
  // load of it.
  EXPECT_EQ(controller.ReferenceCount("ui"), 2);
  for (int frame = 0; frame < 3 && !ui->IsCompleted(); ++frame) {
    scene.engine.Step(0.016);
  }
  EXPECT_TRUE(ui->Package());
  EXPECT_EQ(controller.ReferenceCount("base"), 1);

  // The file is removed after boot, so the version data still lists the bundle and the failure
  // comes from reading it, not from looking up its name.
  std::filesystem::remove(scene.ShippedPackage("gameconfig/json"));
  const auto missing = controller.LoadPackageAsync("gameconfig/json", false);
  // The second request is made while the first is running. Both handles have to fail, and no cache
  // entry may remain.
  const auto waiter = controller.LoadPackageAsync("gameconfig/json", false);
  for (int frame = 0; frame < 3; ++frame) {
    scene.engine.Step(0.016);
  }
  EXPECT_TRUE(missing->HasFailed());
  EXPECT_TRUE(waiter->HasFailed());
  EXPECT_FALSE(controller.IsCached("gameconfig/json"));
}

TEST(ContentPackageCacheTest, ReleaseDuringAnAsynchronousLoadHandsOutNothing) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto handle = controller.LoadPackageAsync("ui", false);
  // The dependency is referenced as soon as the request is made, before any frame runs.
  EXPECT_EQ(controller.ReferenceCount("base"), 1);
  // The unload takes "ui" out of the cache immediately, yet its handle is still open. The handle
  // must end as failed, and the finishing load must not put the package back.
  controller.UnloadPackage("ui");
  EXPECT_FALSE(controller.IsCached("ui"));
  for (int frame = 0; frame < 3; ++frame) {
    scene.engine.Step(0.016);
  }
  EXPECT_TRUE(handle->HasFailed());
  EXPECT_FALSE(controller.IsCached("ui"));
  // The dependency's own load ends first; the reference it brought is then given back.
  EXPECT_FALSE(controller.IsCached("base"));
}

TEST(ContentPackageCacheTest, TheAutomaticReleaserReleasesWhatItRecorded) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::GameObject& holder = scene.engine.CreateObject("Holder");
  // Two loads are recorded twice, so the releaser has to unload twice. A single unload would leave
  // "ui" cached with one reference, and "base" with it.
  for (int i = 0; i < 2; ++i) {
    controller.LoadPackage("ui", false);
    PackageAutomaticReleaser::AutoReleasePackage(holder, "ui");
  }
  EXPECT_EQ(holder.GetComponent<PackageAutomaticReleaser>()->Recorder().LoadedPackages().at("ui"), 2);
  holder.Destroy();
  scene.engine.Step(0.016);
  EXPECT_FALSE(controller.IsCached("ui"));
  EXPECT_FALSE(controller.IsCached("base"));
}

}  // namespace
}  // namespace escape
