#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "PatchTestSupport.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "startup/loading/GameLoadingManager.h"
#include "startup/patch/ContentPackageUpdater.h"

namespace escape {
namespace {

using testing::PatchScene;
using testing::ReadText;
using testing::WriteText;

std::string TextOf(ContentPackageController& controller, const char* package, const char* asset) {
  return testing::LoadedText(controller, package, asset);
}

TEST(PatchUpdateTest, ANewerSetIsDownloadedVerifiedAndUsedAtTheNextLoad) {
  PatchScene scene;
  ContentPackageController& controller = scene.Boot();
  ASSERT_EQ(controller.VersionNumber(), 12);
  const PatchScene::Outcome outcome = scene.RunUpdate();
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.needed_calls, 1);
  // Only the two changed packages travel; the others keep their digests.
  EXPECT_EQ(controller.CountToUpdate(), 2);
  EXPECT_EQ(controller.VersionNumber(), 13);
  EXPECT_EQ(TextOf(controller, "base", "Hello"), PatchScene::kNewHello);
  EXPECT_EQ(scene.TemporaryFiles(), 0);
  EXPECT_EQ(scene.BootNextStart(), 13);
  // BootNextStart has put a new controller in place, so the reference taken above must not be used
  // from here on.
  EXPECT_EQ(TextOf(ContentPackageController::Instance(), "base", "Hello"), PatchScene::kNewHello);
  EXPECT_EQ(TextOf(ContentPackageController::Instance(), "ui", "Screen"), "{\"screen\": \"new\"}");
  // A second update finds nothing newer and downloads nothing.
  const PatchScene::Outcome again = scene.RunUpdate();
  EXPECT_TRUE(again.success);
  EXPECT_EQ(again.needed_calls, 0);
  EXPECT_EQ(ContentPackageController::Instance().CountToUpdate(), 0);
}

// The loading bar follows the nested process: 0 until the first package is in place, then the share of
// bytes in place.
TEST(PatchUpdateTest, TheStartUpProbeRunsTheUpdateAsANestedLoadingProcessShownOnTheBar) {
  PatchScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto remote =
      VersionConfiguration::Parse(ReadText(scene.PatchRoot() / "assets" / "version.bytes"), "r");
  const BundleConfig& base = *remote->Find("base");
  const BundleConfig& ui = *remote->Find("ui");
  const std::filesystem::path base_target = *controller.UpdatedPackageFile(base, *remote);
  const std::string ui_path = scene.PatchUrl("assets/" + scene.PatchFile("ui").filename().string());
  // Holding ui at the gate gives a stretch in which base alone is in place. Returning false
  // afterwards lets the server send the file as usual.
  scene.SetFault([&scene, ui_path](const httplib::Request& request, httplib::Response&) {
    if (request.path == ui_path) {
      scene.WaitAtGate();
    }
    return false;
  });
  // The last argument is the reachability check, left empty here; the next test passes one that
  // can say no.
  ContentPackageUpdater updater(controller, *scene.client, *scene.storage, scene.package.engine.GetClock(),
                                {});
  GameLoadingManager& loading = GameLoadingManager::Instance();
  loading.CreateLoadingProcess([&updater] { return updater.LoadVersionInfo(); });
  std::vector<float> shown;
  // Stores a value only when it differs from the last one, so shown holds the steps of the bar and
  // not one entry per frame.
  const auto sample = [&] {
    if (shown.empty() || shown.back() != loading.ProgressValue()) {
      shown.push_back(loading.ProgressValue());
    }
  };
  ASSERT_TRUE(scene.RunUntil([&] {
    sample();
    return std::filesystem::exists(base_target);
  }));
  // The condition is called before each step and becomes true on its sixth call, so five frames
  // pass in which the bar can take up the share before ui is let through.
  int frames = 0;
  scene.RunUntil([&] {
    sample();
    return ++frames > 5;
  });
  scene.OpenGate();
  scene.RunUntil([&] {
    sample();
    return loading.ProcessCount() == 0;
  });
  EXPECT_EQ(loading.ProcessCount(), 0u);
  EXPECT_TRUE(updater.UpdateFinished());
  EXPECT_EQ(controller.VersionNumber(), 13);
  // With sizes of 300 and 100 the share would be 0.75. The search compares floats exactly, so the
  // bar must show the very value this division gives.
  const float share = static_cast<float>(base.Size) / static_cast<float>(base.Size + ui.Size);
  EXPECT_NE(std::find(shown.begin(), shown.end(), share), shown.end()) << "the share after the first package";
  EXPECT_EQ(shown.back(), 1.0f);
}

TEST(PatchUpdateTest, TheProbeStartsNothingWhenOfflineOrNotNewer) {
  struct Case {
    const char* name;
    bool reachable;
    const char* answer;  // null: the patch set's own number
  };
  // Except for the offline case, none of the answers is a whole number above 12. The row 13x
  // matters because reading just its leading digits would give 13 and start an update.
  const Case cases[] = {
      {"offline", false, nullptr},       {"same number", true, "12\n"},
      {"older number", true, "11"},      {"not a number", true, "<html>portal</html>"},
      {"number with text", true, "13x"},
  };
  for (const Case& c : cases) {
    PatchScene scene;
    ContentPackageController& controller = scene.Boot();
    // The offline case keeps the patch set's number 13, so the reachability check alone must hold
    // the update back.
    if (c.answer != nullptr) {
      WriteText(scene.PatchRoot() / "version.txt", c.answer);
    }
    // Atomic because the handler counts on the server's thread while the test reads on its own.
    std::atomic<int> requests = 0;
    scene.SetFault([&requests](const httplib::Request&, httplib::Response&) {
      ++requests;
      return false;
    });
    ContentPackageUpdater updater(controller, *scene.client, *scene.storage, scene.package.engine.GetClock(),
                                  [&c] { return c.reachable; });
    GameLoadingManager& loading = GameLoadingManager::Instance();
    loading.CreateLoadingProcess([&updater] { return updater.LoadVersionInfo(); });
    int frames = 0;
    scene.RunUntil([&] { return ++frames > 1 && loading.ProcessCount() == 0; });
    EXPECT_EQ(controller.VersionNumber(), 12) << c.name;
    EXPECT_EQ(controller.CountToUpdate(), 0) << c.name;
    EXPECT_EQ(requests, c.reachable ? 1 : 0) << c.name << ": the probe only";
    SingletonRegistry::ResetAll();
  }
}

TEST(PatchUpdateTest, AProbeWithoutAnAnswerIsAbortedAfterThreeSeconds) {
  PatchScene scene;
  ContentPackageController& controller = scene.Boot();
  // No request gets an answer while the test runs; the scene's destructor opens the gate, so that
  // the server's thread can end.
  scene.SetFault([&](const httplib::Request&, httplib::Response&) {
    scene.WaitAtGate();
    return false;
  });
  ContentPackageUpdater updater(controller, *scene.client, *scene.storage, scene.package.engine.GetClock(),
                                {});
  GameLoadingManager& loading = GameLoadingManager::Instance();
  loading.CreateLoadingProcess([&updater] { return updater.LoadVersionInfo(); });
  int frames = 0;
  // Without waiting on the network, game time passes only by frames: 3 s at 60 frames a second are
  // 180 steps, well inside the limit of 400.
  scene.RunUntil([&] { return ++frames > 1 && loading.ProcessCount() == 0; }, 400, false);
  EXPECT_EQ(loading.ProcessCount(), 0u);
  // The condition is called once before the first step and once more after the loop, so frames is
  // two above the steps taken: 180 steps give 182, the middle of the range.
  EXPECT_GE(frames, 180);
  EXPECT_LE(frames, 184);
  // The aborted transfer leaves the pending count when the client is next polled, which takes one
  // more frame.
  scene.package.engine.Step(1.0 / 60.0);
  EXPECT_EQ(scene.client->PendingCount(), 0u);
  EXPECT_EQ(controller.VersionNumber(), 12);
}

// Each failure leaves the version data in force, its files and the next start as they were.
TEST(PatchUpdateTest, EveryFailureKeepsThePackagesTheGameHad) {
  struct Case {
    const char* name;
    std::function<void(PatchScene&)> arrange;
    bool wait_network = true;
    // The frames must outlast the time-out of a case: 5 s are 300 frames under a limit of 400, and
    // 60 s are 3600 under 4000.
    int frames = 3000;
  };
  // Makes an arrange step that answers one file in the server's place and lets other requests
  // through. Path and answer are captured by value because the handler is called long after this
  // function has returned.
  const auto answer_with = [](const char* file, std::function<void(httplib::Response&)> answer) {
    return [file, answer](PatchScene& scene) {
      const std::string path = scene.PatchUrl(file);
      scene.SetFault([path, answer](const httplib::Request& request, httplib::Response& response) {
        if (request.path != path) {
          return false;
        }
        answer(response);
        return true;
      });
    };
  };
  // Takes the path relative to assets and not the bare file name, because a package name may
  // contain folders.
  const auto package_path = [](PatchScene& scene, const char* name) {
    const std::filesystem::path file = scene.PatchFile(name);
    return "assets/" + std::filesystem::relative(file, scene.PatchRoot() / "assets").string();
  };
  const Case cases[] = {
      {"refused connection",
       [](PatchScene& scene) {
         // The port is read before the server goes away; with nobody listening on it, the update's
         // first connection is refused.
         const int port = scene.server->Port();
         scene.server.reset();
         scene.storage = PatchStorage::Make("http://127.0.0.1:" + std::to_string(port), "1.2.0");
       }},
      {"version data missing (404)",
       [](PatchScene& scene) { std::filesystem::remove(scene.PatchRoot() / "assets" / "version.bytes"); }},
      {"version data not answered within 5 s",
       [](PatchScene& scene) {
         scene.SetFault([&scene](const httplib::Request& request, httplib::Response&) {
           if (request.path.ends_with("version.bytes")) {
             scene.WaitAtGate();
           }
           return false;
         });
       },
       false, 400},
      {"version data a captive portal page",
       [=](PatchScene& scene) {
         answer_with("assets/version.bytes", [](httplib::Response& response) {
           response.set_content("<html>log in</html>", "text/html");
         })(scene);
       }},
      {"version data null",
       [=](PatchScene& scene) {
         // The text null is valid JSON but holds no version data, so parsing without an error must
         // not count as success.
         answer_with("assets/version.bytes", [](httplib::Response& response) {
           response.set_content("null", "application/json");
         })(scene);
       }},
      {"package missing (404)", [=](PatchScene& scene) { std::filesystem::remove(scene.PatchFile("ui")); }},
      {"package with the wrong MD5",
       [](PatchScene& scene) {
         std::string bytes = ReadText(scene.PatchFile("ui"));
         // Flipping bits in one byte keeps the size, so only the digest can tell that the package
         // is wrong.
         bytes[bytes.size() / 2] ^= 0x5A;
         WriteText(scene.PatchFile("ui"), bytes);
       }},
      {"package shorter than its size",
       [](PatchScene& scene) {
         std::string bytes = ReadText(scene.PatchFile("base"));
         // Seven bytes are missing from the file itself, so the server sends it completely and the
         // size and digest in the version data have to catch it.
         WriteText(scene.PatchFile("base"), bytes.substr(0, bytes.size() - 7));
       }},
      {"package body cut off mid-transfer",
       [=](PatchScene& scene) {
         const std::string path = "/patch/android/1.2.0/" + package_path(scene, "base");
         const std::string bytes = ReadText(scene.PatchFile("base"));
         scene.SetFault([path, bytes](const httplib::Request& request, httplib::Response& response) {
           if (request.path != path) {
             return false;
           }
           // The full size is announced, half is sent at offset 0, and the next call returns
           // false, which makes the server break off. The client is left with fewer bytes than
           // promised.
           response.set_content_provider(bytes.size(), "application/octet-stream",
                                         [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                           if (offset == 0) {
                                             sink.write(bytes.data(), bytes.size() / 2);
                                             return true;
                                           }
                                           return false;
                                         });
           return true;
         });
       }},
      {"package not answered within 60 s",
       [=](PatchScene& scene) {
         const std::string path = "/patch/android/1.2.0/" + package_path(scene, "ui");
         scene.SetFault([&scene, path](const httplib::Request& request, httplib::Response&) {
           if (request.path == path) {
             scene.WaitAtGate();
           }
           return false;
         });
       },
       false, 4000},
  };
  for (const Case& c : cases) {
    PatchScene scene;
    scene.Boot();
    c.arrange(scene);
    const PatchScene::Outcome outcome = scene.RunUpdate(c.wait_network, c.frames);
    EXPECT_TRUE(outcome.finished) << c.name;
    EXPECT_FALSE(outcome.success) << c.name;
    EXPECT_EQ(ContentPackageController::Instance().VersionNumber(), 12) << c.name;
    // A saved version file would make the next start look for the new set, so none may exist after
    // a failure.
    EXPECT_FALSE(std::filesystem::exists(scene.package.UpdatedVersionFile())) << c.name;
    // In the time-out cases a held request still blocks the server's thread here. Once the gate is
    // open the aborted transfer can settle, and its temporary file is gone before the count.
    scene.OpenGate();
    scene.RunUntil([&] { return scene.client->PendingCount() == 0; }, 200);
    EXPECT_EQ(scene.TemporaryFiles(), 0) << c.name;
    EXPECT_EQ(scene.BootNextStart(), 12) << c.name;
    EXPECT_EQ(TextOf(ContentPackageController::Instance(), "base", "Hello"), PatchScene::kOldHello) << c.name;
    SingletonRegistry::ResetAll();
  }
}

TEST(PatchUpdateTest, HostileRemoteVersionDataWritesNothing) {
  const std::string digest = "0123456789abcdef0123456789abcdef";
  const auto entry = [&](const std::string& name, const std::string& size = "10") {
    return R"({"Name": ")" + name + R"(", "MD5": ")" + digest + R"(", "Size": )" + size + "}";
  };
  // Each text breaks a rule: names that climb out, are absolute or use backslashes, a package
  // folder other than assets, a digest that is a path, a name listed twice, a size above
  // 4294967295, two sizes that fit 32 bits but add up to 6000000000, and a package that depends on
  // itself.
  const std::string hostile[] = {
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("../../../outside/x") +
          "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("/tmp/x") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("a\\..\\..\\x") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "../../outside", "Bundles": [)" + entry("x") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "other", "Bundles": [)" + entry("x") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [{"Name": "x", "MD5": "../../../../x", "Size": 1}]})",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("x") + "," + entry("x") +
          "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("x", "99999999999") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [)" + entry("x", "3000000000") + "," +
          entry("y", "3000000000") + "]}",
      R"({"VersionNum": 13, "BundleRelativePath": "assets", "Bundles": [{"Name": "ui", "MD5": ")" + digest +
          R"(", "Size": 1, "Dependency": ["ui"]}]})",
  };
  for (const std::string& text : hostile) {
    PatchScene scene;
    scene.Boot();
    const std::filesystem::path outside = scene.package.folder / "outside";
    WriteText(outside / "keep.txt", "kept");
    WriteText(scene.PatchRoot() / "assets" / "version.bytes", text);
    // Counted after the test's own files are written, so a difference can come only from the
    // update.
    const auto before =
        std::distance(std::filesystem::recursive_directory_iterator(scene.package.folder.Path()),
                      std::filesystem::recursive_directory_iterator());
    const PatchScene::Outcome outcome = scene.RunUpdate();
    EXPECT_TRUE(outcome.finished && !outcome.success) << text;
    EXPECT_EQ(outcome.needed_calls, 0) << text;
    const auto after =
        std::distance(std::filesystem::recursive_directory_iterator(scene.package.folder.Path()),
                      std::filesystem::recursive_directory_iterator());
    EXPECT_EQ(after, before) << text << ": no file or folder made anywhere";
    EXPECT_EQ(ReadText(outside / "keep.txt"), "kept") << text;
    EXPECT_EQ(ContentPackageController::Instance().VersionNumber(), 12) << text;
    SingletonRegistry::ResetAll();
  }
}

TEST(PatchUpdateTest, AnInterruptedUpdateReusesTheWholeFilesItLeft) {
  PatchScene scene;
  scene.Boot();
  ContentPackageController& controller = ContentPackageController::Instance();
  const auto remote =
      VersionConfiguration::Parse(ReadText(scene.PatchRoot() / "assets" / "version.bytes"), "r");
  const std::filesystem::path base_target = *controller.UpdatedPackageFile(*remote->Find("base"), *remote);
  // The first run gets "base"; "ui" then fails.
  const std::string ui_path = scene.PatchUrl("assets/" + scene.PatchFile("ui").filename().string());
  // The gate keeps ui's 404 back until base is in place; otherwise the failure could end the run
  // with nothing to reuse.
  scene.SetFault([&scene, ui_path](const httplib::Request& request, httplib::Response& response) {
    if (request.path != ui_path) {
      return false;
    }
    scene.WaitAtGate();
    response.status = 404;
    return true;
  });
  bool failed = false;
  controller.OnUpdateFailed().Add([&failed](const UpdateInfo&) { failed = true; });
  controller.OnUpdateNeeded().Add([&controller](std::uint32_t) { controller.StartUpdating(); });
  controller.CheckUpdate(scene.storage->RemoteVersionAddress());
  ASSERT_TRUE(scene.RunUntil([&] { return std::filesystem::exists(base_target); }));
  scene.OpenGate();
  ASSERT_TRUE(scene.RunUntil([&] { return failed; }));
  EXPECT_EQ(controller.VersionNumber(), 12);
  std::vector<std::string> requested;
  std::mutex requested_mutex;
  scene.SetFault([&](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(requested_mutex);
    requested.push_back(request.path);
    return false;
  });
  const PatchScene::Outcome second = scene.RunUpdate();
  ASSERT_TRUE(second.success);
  // The base package is already there under its digest and passes the check, which leaves ui alone
  // to fetch.
  EXPECT_EQ(ContentPackageController::Instance().CountToUpdate(), 1);
  EXPECT_EQ(requested.size(), 2u) << "the version data and ui only";
  EXPECT_EQ(scene.BootNextStart(), 13);
}

TEST(PatchUpdateTest, APackageFileLeftDamagedIsDownloadedAgain) {
  PatchScene scene;
  ContentPackageController& controller = scene.Boot();
  const auto remote =
      VersionConfiguration::Parse(ReadText(scene.PatchRoot() / "assets" / "version.bytes"), "r");
  const std::filesystem::path target = *controller.UpdatedPackageFile(*remote->Find("base"), *remote);
  // The damaged file has the name of the right one, so its mere existence must not pass for a
  // finished download.
  WriteText(target, "half a package");
  ASSERT_TRUE(scene.RunUpdate().success);
  EXPECT_EQ(ContentPackageController::Instance().CountToUpdate(), 2);
  EXPECT_EQ(scene.BootNextStart(), 13);
  EXPECT_EQ(TextOf(ContentPackageController::Instance(), "base", "Hello"), PatchScene::kNewHello);
}

// A downloaded package damaged after its update: the next start keeps a set that matches (the shipped one)
// instead of a mix that loads nothing, and the next update puts the downloaded set back.
TEST(PatchUpdateTest, ADownloadedPackageDamagedLaterFallsBackToTheShippedSetUntilTheNextUpdate) {
  // The four damages differ in what reveals them: flipped bits keep the size, the next two change
  // it, and the last leaves no file.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[] = {
      {"flipped",
       [](const std::filesystem::path& file) {
         std::string bytes = ReadText(file);
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
         WriteText(file, bytes);
       }},
      {"truncated", [](const std::filesystem::path& file) { WriteText(file, ReadText(file).substr(0, 10)); }},
      {"emptied", [](const std::filesystem::path& file) { WriteText(file, ""); }},
      {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    PatchScene scene;
    ContentPackageController& controller = scene.Boot();
    ASSERT_TRUE(scene.RunUpdate().success);
    const VersionConfiguration in_force = controller.LocalVersionConfiguration();
    damage(*controller.UpdatedPackageFile(*in_force.Find("base"), in_force));
    {
      platform::ScopedLogCapture capture;
      // The ui package of version 13 is still whole, yet it is given up too, since a set is used
      // complete or not at all.
      EXPECT_EQ(scene.BootNextStart(), 12);
      EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "downloaded version 13 is incomplete"));
    }
    EXPECT_EQ(TextOf(ContentPackageController::Instance(), "base", "Hello"), PatchScene::kOldHello);
    ASSERT_TRUE(scene.RunUpdate().success);
    EXPECT_EQ(scene.BootNextStart(), 13);
    EXPECT_EQ(TextOf(ContentPackageController::Instance(), "base", "Hello"), PatchScene::kNewHello);
  }
}

// A patch whose digests match but whose encrypted package was built with another key is never put in force.
TEST(PatchUpdateTest, APatchThatDoesNotDecryptWithTheGamesKeyIsRefusedBeforeItsVersionIsSaved) {
  PatchScene scene;
  const std::filesystem::path content = scene.package.folder / "content";
  WriteText(content / "secret" / "Vault.txt", "another vault");
  // The set is rebuilt with another key, so sizes and digests agree with its files and only
  // opening the encrypted package shows the mismatch.
  ASSERT_TRUE(ContentBuild::Run({content, scene.package.folder / "patchset", "AnotherKey0123456", "1.2.0"}));
  ContentPackageController& controller = scene.Boot();
  platform::ScopedLogCapture capture;
  EXPECT_FALSE(scene.RunUpdate().success);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "does not decrypt with the package key"));
  EXPECT_EQ(controller.VersionNumber(), 12);
  EXPECT_FALSE(std::filesystem::exists(scene.package.UpdatedVersionFile()));
  EXPECT_EQ(scene.BootNextStart(), 12);
  EXPECT_EQ(TextOf(ContentPackageController::Instance(), "secret", "Vault"), "the vault");
}

TEST(PatchUpdateTest, ASecondUpdateCancelsTheFirstAndOnlyItsCompletionsCount) {
  PatchScene scene;
  ContentPackageController& controller = scene.Boot();
  int finished = 0;
  controller.OnAllUpdated().Add([&finished](const UpdateInfo&) { ++finished; });
  controller.OnUpdateFailed().Add([&finished](const UpdateInfo&) { ++finished; });
  controller.OnUpdateNeeded().Add([&controller](std::uint32_t) { controller.StartUpdating(); });
  controller.CheckUpdate(scene.storage->RemoteVersionAddress());
  // A count above 0 shows that the first update has read the version data and chosen its packages,
  // so the second check meets it midway.
  scene.RunUntil([&] { return controller.CountToUpdate() > 0; });
  controller.CheckUpdate(scene.storage->RemoteVersionAddress());
  scene.RunUntil([&] { return finished > 0; });
  // These extra frames give a late completion of the first update the chance to raise finished to
  // 2.
  scene.RunUntil([&] { return scene.client->PendingCount() == 0; }, 200);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(controller.VersionNumber(), 13);
  EXPECT_EQ(scene.TemporaryFiles(), 0);
}

}  // namespace
}  // namespace escape
