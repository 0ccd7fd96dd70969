/*
 * Checks the patch rules that need no real network: which patch addresses are built or refused,
 * which http addresses count as loopback, which paths the patch server resolves, and how the
 * package controller schedules downloads and merges. The address and path tests run tables of
 * accepted and refused input through the functions directly. The controller tests put a scripted
 * client into the engine's Input phase and into the controller, start a check and step frames
 * until its events fire. Both take the client out of engine and controller, because it is declared
 * after the scene and is destroyed first.
 */
#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "PatchServer.h"
#include "platform/core/IFrameUpdater.h"
#include "platform/http/LoopbackUrl.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/system/Digest.h"
#include "startup/patch/PatchStorage.h"

namespace escape {
namespace {

using testing::PackageScene;

TEST(PatchStorageTest, AddressesAreBuiltFromCheckedPartsOnly) {
  const auto storage = PatchStorage::Make("https://cdn.test/", "1.2.0");
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->VersionNumberUrl(), "https://cdn.test/patch/android/1.2.0/version.txt");
  EXPECT_EQ(storage->RemoteVersionAddress(), "https://cdn.test/patch/android/1.2.0/assets/version");
  BundleConfig bundle;
  bundle.Name = "gameconfig/json";
  bundle.MD5 = "0123456789abcdef0123456789abcdef";
  // The last part of the version address is replaced, and the digest goes in front of the last
  // part of the name: gameconfig/json becomes gameconfig/, the digest, then _json.bytes.
  EXPECT_EQ(
      PatchStorage::PackageUrl(storage->RemoteVersionAddress(), bundle),
      "https://cdn.test/patch/android/1.2.0/assets/gameconfig/0123456789abcdef0123456789abcdef_json.bytes");
  EXPECT_TRUE(PatchStorage::Make("http://127.0.0.1:8000", "1.2.0"));
  // Each row breaks one rule: plain http to a host that is not loopback, another scheme, a query
  // in the base, a version that climbs out of its folder, an empty version, an empty base.
  const std::pair<const char*, const char*> refused[] = {
      {"http://cdn.test", "1.2.0"},          {"ftp://127.0.0.1", "1.2.0"}, {"https://cdn.test?k=1", "1.2.0"},
      {"https://cdn.test", "1.2.0/../../x"}, {"https://cdn.test", ""},     {"", "1.2.0"},
  };
  for (const auto& [base, version] : refused) {
    EXPECT_FALSE(PatchStorage::Make(base, version)) << base << " " << version;
  }
}

TEST(PatchStorageTest, OnlyPlainHttpToThisMachineCountsAsLoopback) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1", true},       {"http://127.0.0.1:80/x", true}, {"http://127.1.2.3:1", true},
      {"http://localhost", true},       {"http://[::1]:8080", true},     {"https://127.0.0.1", false},
      {"http://127.0.0.1.test", false}, {"http://128.0.0.1", false},     {"http://127.0.0.256", false},
      {"http://a@127.0.0.1", false},    {"http://127.0.0.1:x", false},   {"http://localhost.test", false},
  };
  for (const auto& [url, loopback] : cases) {
    EXPECT_EQ(platform::IsLoopbackHttpUrl(url), loopback) << url;
  }
}

TEST(PatchStorageTest, ThePatchServerServesOnlyFilesOfItsFolder) {
  platform::testing::ScopedTempFolder folder;
  testing::WriteText(folder / "served" / "patch" / "version.txt", "3");
  testing::WriteText(folder / "secret.txt", "not served");
  const std::filesystem::path root = folder / "served";
  EXPECT_EQ(PatchServer::Resolve(root, "/patch/version.txt"), root / "patch" / "version.txt");
  // The secret file exists, so its two rows fail on the path and not on a missing file; /patch is
  // refused as a folder.
  const char* refused[] = {
      "/../secret.txt",    "/patch/../../secret.txt", "/patch/./version.txt", "/patch",
      "patch/version.txt", "/patch//version.txt",     "/patch/missing.txt",   "/patch\\x"};
  for (const char* path : refused) {
    EXPECT_FALSE(PatchServer::Resolve(root, path)) << path;
  }
}

// Ten new packages answered by hand through a scripted client: six downloads at once, each finished one
// starting the next, one merge after the tenth.
TEST(PatchUpdateRulesTest, TenPackagesRunSixAtATimeAndMergeOnceAfterTheTenth) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ScriptedHttpClient client;
  scene.engine.AddUpdater(platform::FramePhase::Input, client);
  controller.SetHttpClient(&client);
  // A copy of the local data keeps the other fields valid for the update.
  VersionConfiguration remote = controller.LocalVersionConfiguration();
  const std::size_t local_count = remote.Bundles.size();
  remote.VersionNum = 20;
  remote.Bundles.clear();
  std::map<std::string, std::string> bodies;
  for (int i = 0; i < 10; ++i) {
    BundleConfig bundle;
    bundle.Name = "extra" + std::to_string(i);
    // Each a real archive: the update opens every package before it puts the version in force.
    const auto archive = ContentBuild::Pack({{"Body.txt", "package body " + std::to_string(i)}});
    ASSERT_TRUE(archive);
    const std::string body(reinterpret_cast<const char*>(archive->data()), archive->size());
    bundle.MD5 = platform::Digest::Md5Hex(body);
    bundle.Size = static_cast<std::uint32_t>(body.size());
    bodies[PatchStorage::PackageUrl("https://cdn.test/assets/version", bundle)] = body;
    remote.Bundles.push_back(bundle);
  }
  client.AddAnswer("https://cdn.test/assets/version.bytes", {.body = remote.ToJsonText()});
  int merged = 0;
  controller.OnAllUpdated().Add([&merged](const UpdateInfo&) { ++merged; });
  controller.OnUpdateNeeded().Add([&controller](std::uint32_t) { controller.StartUpdating(); });
  controller.CheckUpdate("https://cdn.test/assets/version");
  // The first request is the one for the version data, so it is not counted as a download.
  const auto downloads = [&client] { return static_cast<int>(client.SentRequests().size()) - 1; };
  for (int frame = 0; frame < 10 && downloads() == 0; ++frame) {
    scene.engine.Step(1.0 / 60.0);
  }
  EXPECT_EQ(downloads(), 6);
  for (int answered = 0; answered < 10; ++answered) {
    EXPECT_EQ(merged, 0);
    const auto& sent = client.SentRequests()[static_cast<std::size_t>(answered) + 1];
    ASSERT_TRUE(client.AnswerPending(sent.id, {.body = bodies.at(sent.request.url)}));
    scene.engine.Step(1.0 / 60.0);
    // Each finished download frees one slot: after the first answer 7 have been sent, after the
    // fourth 10, and then none are left to start.
    EXPECT_EQ(downloads(), std::min(10, 7 + answered));
  }
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(controller.VersionNumber(), 20);
  EXPECT_EQ(controller.LocalVersionConfiguration().Bundles.size(), local_count + 10) << "local entries stay";
  scene.engine.RemoveUpdater(client);
  controller.SetHttpClient(nullptr);
}

TEST(PatchUpdateRulesTest, EqualDigestsWithAHigherNumberMergeAtOnceWithoutDownloads) {
  PackageScene scene;
  ContentPackageController& controller = scene.Boot();
  platform::ScriptedHttpClient client;
  scene.engine.AddUpdater(platform::FramePhase::Input, client);
  controller.SetHttpClient(&client);
  // Only the number and the flag change, so no package differs from the local ones and the needed
  // event has no reason to fire.
  VersionConfiguration remote = controller.LocalVersionConfiguration();
  remote.VersionNum = 15;
  remote.NeedFixBundles = true;
  client.AddAnswer("https://cdn.test/assets/version.bytes", {.body = remote.ToJsonText()});
  int needed = 0;
  bool merged = false;
  controller.OnUpdateNeeded().Add([&needed](std::uint32_t) { ++needed; });
  controller.OnAllUpdated().Add([&merged](const UpdateInfo&) { merged = true; });
  controller.CheckUpdate("https://cdn.test/assets/version");
  for (int frame = 0; frame < 5 && !merged; ++frame) {
    scene.engine.Step(1.0 / 60.0);
  }
  EXPECT_TRUE(merged);
  EXPECT_EQ(needed, 0);
  EXPECT_EQ(client.SentRequests().size(), 1u);
  EXPECT_EQ(controller.VersionNumber(), 15);
  EXPECT_FALSE(controller.LocalVersionConfiguration().NeedFixBundles) << "the local flag stays";
  scene.engine.RemoveUpdater(client);
  controller.SetHttpClient(nullptr);
}

}  // namespace
}  // namespace escape
