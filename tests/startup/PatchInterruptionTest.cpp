#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PatchTestSupport.h"
#include "platform/system/SecretText.h"

namespace escape {
namespace {

using testing::PatchScene;
using testing::ReadText;

// Exit codes of the child that runs an update.
constexpr int kUpdated = 0;
constexpr int kFailed = 1;
constexpr int kUnfinished = 2;

constexpr const char* kChildFolder = "ESCAPE_PATCH_CHILD_FOLDER";
constexpr const char* kChildHost = "ESCAPE_PATCH_CHILD_HOST";
constexpr const char* kChildKillAtFrame = "ESCAPE_PATCH_CHILD_KILL_AT_FRAME";
constexpr const char* kChildFileLimit = "ESCAPE_PATCH_CHILD_FILE_LIMIT";

int EnvironmentNumber(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? 0 : std::atoi(value);
}

// The child's side: this test program started again by RunUpdateInChild, which names the scene's folders
// and the server in the environment. A fresh process, so no lock of this one's threads is inherited. In a
// normal run it is skipped.
TEST(PatchChildProcess, RunsOneUpdateOfTheNamedScene) {
  const char* folder = std::getenv(kChildFolder);
  if (folder == nullptr) {
    GTEST_SKIP() << "run only as the child of the interruption tests";
  }
  if (const int limit = EnvironmentNumber(kChildFileLimit); limit > 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit file_size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    ::setrlimit(RLIMIT_FSIZE, &file_size);
  }
  platform::Engine engine;
  const std::filesystem::path root = folder;
  const ContentPackageRoots roots{root / "shipped" / "resources", root / "shipped" / "streaming",
                                  root / "persistent", "1.2.0"};
  ContentPackageController& controller = ContentPackageController::Instance();
  controller.Init(roots, ContentPackageController::kLocalVersionFileRelativePath,
                  platform::SecretText(testing::kTestPackageKey));
  platform::HttpClient client;
  engine.AddUpdater(platform::FramePhase::Input, client);
  controller.SetHttpClient(&client);
  int result = kUnfinished;
  controller.OnAllUpdated().Add([&result](const UpdateInfo&) { result = kUpdated; });
  controller.OnUpdateFailed().Add([&result](const UpdateInfo&) { result = kFailed; });
  controller.OnUpdateNeeded().Add([&controller](std::uint32_t) { controller.StartUpdating(); });
  controller.CheckUpdate(PatchStorage::Make(std::getenv(kChildHost), "1.2.0")->RemoteVersionAddress());
  const int kill_at_frame = EnvironmentNumber(kChildKillAtFrame);
  for (int frame = 1; frame < 3000 && result == kUnfinished; ++frame) {
    if (frame == kill_at_frame) {
      ::raise(SIGKILL);
    }
    if (client.PendingCount() > 0) {
      client.WaitForActivity(std::chrono::milliseconds(20));
    }
    engine.Step(1.0 / 60.0);
  }
  ::_exit(result);
}

// The child's id once it has ended (0: not started yet).
constexpr pid_t kChildEnded = -1;

// How the child ended.
struct ChildEnd {
  bool killed = false;
  int exit_code = -1;
};

// Runs the update of the scene in a child process that shares only the folders and the server's port with
// this one. `kill_at_frame` > 0 makes it kill itself then; `file_limit` > 0 caps the size of every file it
// writes, as a full disk would.
ChildEnd RunUpdateInChild(PatchScene& scene, std::atomic<pid_t>& child, int kill_at_frame,
                          int file_limit = 0) {
  std::vector<std::string> variables = {
      std::string(kChildFolder) + "=" + scene.package.folder.Path().string(),
      std::string(kChildHost) + "=" + scene.server->BaseUrl(),
      std::string(kChildKillAtFrame) + "=" + std::to_string(kill_at_frame),
      std::string(kChildFileLimit) + "=" + std::to_string(file_limit)};
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.push_back(*variable);
  }
  for (std::string& variable : variables) {
    environment.push_back(variable.data());
  }
  environment.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=PatchChildProcess.RunsOneUpdateOfTheNamedScene";
  char* arguments[] = {program.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start the child";
    return {};
  }
  child = pid;
  int status = 0;
  ::waitpid(pid, &status, 0);
  child = kChildEnded;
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
                // The child asks only after the fork returned here, so its id is known by now; a child that
                // has already ended (kChildEnded) is not waited for.
                while (child.load() == 0) {
                  std::this_thread::yield();
                }
                if (const pid_t pid = child.load(); pid > 0) {
                  ::kill(pid, SIGKILL);
                }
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
    const ChildEnd end = RunUpdateInChild(scene, child, kill_at_frame);
    SCOPED_TRACE("run " + std::to_string(run) + (end.killed ? " killed" : " ran to its end"));
    killed += end.killed ? 1 : 0;
    scene.SetFault({});
    const int version = scene.BootNextStart();
    ASSERT_TRUE(version == 12 || version == 13) << version;
    EXPECT_EQ(testing::LoadedText(ContentPackageController::Instance(), "base", "Hello"),
              version == 13 ? PatchScene::kNewHello : PatchScene::kOldHello);
    // The next start's update finishes what was cut off.
    EXPECT_TRUE(scene.RunUpdate().success);
    EXPECT_EQ(scene.BootNextStart(), 13);
    EXPECT_EQ(testing::LoadedText(ContentPackageController::Instance(), "base", "Hello"),
              PatchScene::kNewHello);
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
    const ChildEnd end = RunUpdateInChild(scene, child, 0, static_cast<int>(limit));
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
