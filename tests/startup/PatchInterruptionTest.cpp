#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "PatchTestSupport.h"

namespace escape {
namespace {

using testing::PatchScene;
using testing::ReadText;

// Exit codes of the child that runs an update.
constexpr int kUpdated = 0;
constexpr int kFailed = 1;
constexpr int kUnfinished = 2;

// The update of the scene run in a forked child, which shares only the folders and the server's port with
// this process and leaves with _exit, so no test state runs twice. `before_update` runs in the child first
// (limits); `kill_at_frame` > 0 makes it kill itself then. Returns how the child ended.
struct ChildEnd {
  bool killed = false;
  int exit_code = -1;
};

ChildEnd RunUpdateInChild(PatchScene& scene, std::atomic<pid_t>& child,
                          const std::function<void()>& before_update, int kill_at_frame) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    before_update();
    ContentPackageController& controller = scene.Boot();
    int result = kUnfinished;
    controller.OnAllUpdated().Add([&result](const UpdateInfo&) { result = kUpdated; });
    controller.OnUpdateFailed().Add([&result](const UpdateInfo&) { result = kFailed; });
    controller.OnUpdateNeeded().Add([&controller](std::uint32_t) { controller.StartUpdating(); });
    controller.CheckUpdate(scene.storage->RemoteVersionAddress());
    int frame = 0;
    scene.RunUntil([&] {
      if (++frame == kill_at_frame) {
        ::raise(SIGKILL);
      }
      return result != kUnfinished;
    });
    ::_exit(result);
  }
  child = pid;
  int status = 0;
  ::waitpid(pid, &status, 0);
  child = 0;
  if (WIFSIGNALED(status)) {
    return {true, -1};
  }
  return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Package bodies streamed in small pieces; once `kill_at` bytes of them have gone out, the child is killed
// mid-transfer.
void KillChildAfterBytes(PatchScene& scene, std::atomic<pid_t>& child, std::size_t kill_at) {
  auto sent = std::make_shared<std::atomic<std::size_t>>(0);
  scene.SetFault(
      [&scene, &child, kill_at, sent](const httplib::Request& request, httplib::Response& response) {
        if (request.path.ends_with("/version.bytes") || !request.path.ends_with(".bytes")) {
          return false;
        }
        const auto file = PatchServer::Resolve(scene.package.folder / "patchset", request.path);
        if (!file) {
          return false;
        }
        const std::string bytes = ReadText(*file);
        response.set_content_provider(
            bytes.size(), "application/octet-stream",
            [&child, bytes, kill_at, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
              constexpr std::size_t kPiece = 32;
              const std::size_t piece = std::min(kPiece, bytes.size() - offset);
              if (sent->fetch_add(piece) + piece >= kill_at) {
                // The child asks only after the fork returned here, so its id is known by now.
                while (child.load() == 0) {
                  std::this_thread::yield();
                }
                ::kill(child.load(), SIGKILL);
                return false;
              }
              return sink.write(bytes.data() + offset, piece);
            });
        return true;
      });
}

std::size_t ChangedPackageBytes(const PatchScene& scene) {
  return ReadText(scene.PatchFile("base")).size() + ReadText(scene.PatchFile("ui")).size();
}

TEST(PatchInterruptionTest, AKillAtAnyPointLeavesABootableGameThatUpdatesLater) {
  std::mt19937 random(38);
  int killed = 0;
  for (int run = 0; run < 12; ++run) {
    PatchScene scene;
    std::atomic<pid_t> child = 0;
    int kill_at_frame = 0;
    if (run % 2 == 0) {
      kill_at_frame = std::uniform_int_distribution<int>(1, 12)(random);
    } else {
      const std::size_t bytes = ChangedPackageBytes(scene);
      KillChildAfterBytes(scene, child, std::uniform_int_distribution<std::size_t>(1, bytes - 1)(random));
    }
    const ChildEnd end = RunUpdateInChild(
        scene, child, [] {}, kill_at_frame);
    SCOPED_TRACE("run " + std::to_string(run) + (end.killed ? " killed" : " ran to its end"));
    killed += end.killed ? 1 : 0;
    scene.SetFault({});
    const int version = scene.BootNextStart();
    ASSERT_TRUE(version == 12 || version == 13) << version;
    EXPECT_EQ(ContentPackageController::Instance().LoadTextAsset("base", "Hello"),
              version == 13 ? PatchScene::kNewHello : PatchScene::kOldHello);
    // The next start's update finishes what was cut off.
    EXPECT_TRUE(scene.RunUpdate().success);
    EXPECT_EQ(scene.BootNextStart(), 13);
    EXPECT_EQ(ContentPackageController::Instance().LoadTextAsset("base", "Hello"), PatchScene::kNewHello);
    EXPECT_EQ(scene.TemporaryFiles(), 0);
    SingletonRegistry::ResetAll();
  }
  // Every kill by bytes lands inside a transfer.
  EXPECT_GE(killed, 6);
}

TEST(PatchInterruptionTest, AFullDiskFailsTheUpdateAndKeepsThePackagesTheGameHad) {
  PatchScene probe;
  const std::size_t largest_package =
      std::max(ReadText(probe.PatchFile("base")).size(), ReadText(probe.PatchFile("ui")).size());
  // Room for no package; room for the packages but not for the version data.
  const rlim_t limits[] = {16, static_cast<rlim_t>(largest_package + 1)};
  for (const rlim_t limit : limits) {
    PatchScene scene;
    std::atomic<pid_t> child = 0;
    const ChildEnd end = RunUpdateInChild(
        scene, child,
        [limit] {
          ::signal(SIGXFSZ, SIG_IGN);
          const rlimit file_size{limit, limit};
          ::setrlimit(RLIMIT_FSIZE, &file_size);
        },
        0);
    EXPECT_FALSE(end.killed) << limit;
    EXPECT_EQ(end.exit_code, kFailed) << limit;
    EXPECT_FALSE(std::filesystem::exists(scene.package.UpdatedVersionFile())) << limit;
    EXPECT_EQ(scene.TemporaryFiles(), 0) << limit;
    EXPECT_EQ(scene.BootNextStart(), 12) << limit;
    SingletonRegistry::ResetAll();
  }
}

}  // namespace
}  // namespace escape
