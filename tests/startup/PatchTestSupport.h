#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "PatchServer.h"
#include "platform/core/IFrameUpdater.h"
#include "platform/http/HttpClient.h"
#include "startup/patch/PatchStorage.h"

namespace escape::testing {

// The package scene's content changed ("base" and "ui" get new texts, the number goes to 13), built as a
// patch set and served by the patch server on 127.0.0.1. A test may answer requests itself first (`fault`,
// run on the server's thread) and hold answers at a gate that the scene opens before the server stops.
class PatchScene {
 public:
  static constexpr const char* kNewHello = "{\"hello\": 2}";
  static constexpr const char* kOldHello = "{\"hello\": 1}";

  PatchScene() {
    const std::filesystem::path content = package.folder / "content";
    WriteText(content / "base" / "Hello.json", kNewHello);
    WriteText(content / "ui" / "Screen.json", "{\"screen\": \"new\"}");
    std::string manifest = ReadText(content / ContentBuild::kManifestFile);
    manifest.replace(manifest.find("\"VersionNum\": 12"), 16, "\"VersionNum\": 13");
    WriteText(content / ContentBuild::kManifestFile, manifest);
    ContentBuildOptions options{content, package.folder / "patchset", kTestPackageKey, "1.2.0"};
    if (!ContentBuild::Run(options)) {
      throw std::runtime_error("the test patch set did not build");
    }
    server = std::make_unique<PatchServer>(package.folder / "patchset");
    server->Server().set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
          std::function<bool(const httplib::Request&, httplib::Response&)> handler;
          {
            std::lock_guard lock(mutex_);
            handler = fault;
          }
          return handler && handler(request, response) ? httplib::Server::HandlerResponse::Handled
                                                       : httplib::Server::HandlerResponse::Unhandled;
        });
    storage = PatchStorage::Make(server->BaseUrl(), "1.2.0");
  }
  ~PatchScene() {
    OpenGate();
    if (ContentPackageController::HasInstance()) {
      ContentPackageController::Instance().SetHttpClient(nullptr);
    }
    if (client) {
      package.engine.RemoveUpdater(*client);
    }
    // Closing the client's connections first lets the server stop without waiting out its keep-alives.
    client.reset();
    server.reset();
  }

  std::filesystem::path PatchRoot() const {
    return package.folder / "patchset" / "patch" / "android" / "1.2.0";
  }
  std::filesystem::path PatchFile(const std::string& name) const {
    const auto data =
        VersionConfiguration::Parse(ReadText(PatchRoot() / "assets" / "version.bytes"), "patch");
    return PatchRoot() / "assets" / (data->Find(name)->GetUpdatedBundleName() + ".bytes");
  }
  std::string PatchUrl(const std::string& file) const { return "/patch/android/1.2.0/" + file; }

  void SetFault(std::function<bool(const httplib::Request&, httplib::Response&)> handler) {
    std::lock_guard lock(mutex_);
    fault = std::move(handler);
  }
  void WaitAtGate() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return gate_open_; });
  }
  void OpenGate() {
    std::lock_guard lock(mutex_);
    gate_open_ = true;
    changed_.notify_all();
  }

  // Boots the controller on the folders as they are and gives it a network client polled by the engine.
  ContentPackageController& Boot() {
    ContentPackageController& controller = package.Boot();
    if (!client) {
      client = std::make_unique<platform::HttpClient>();
      package.engine.AddUpdater(platform::FramePhase::Input, *client);
    }
    controller.SetHttpClient(client.get());
    return controller;
  }

  // Steps frames until `done` holds or the frames run out; waits on the network only while a transfer runs
  // and `wait_network` is set (a test of time-outs steps game time alone).
  bool RunUntil(const std::function<bool()>& done, int frames = 3000, bool wait_network = true) {
    for (int i = 0; i < frames && !done(); ++i) {
      if (wait_network && client && client->PendingCount() > 0) {
        client->WaitForActivity(std::chrono::milliseconds(20));
      }
      package.engine.Step(1.0 / 60.0);
    }
    return done();
  }

  struct Outcome {
    bool finished = false;
    bool success = false;
    int needed_calls = 0;
  };
  // One update of the booted controller from the patch storage, run to its end.
  Outcome RunUpdate(bool wait_network = true, int frames = 3000) {
    ContentPackageController& controller = ContentPackageController::Instance();
    Outcome outcome;
    const int all = controller.OnAllUpdated().Add([&](const UpdateInfo&) {
      outcome.finished = true;
      outcome.success = true;
    });
    const int failed = controller.OnUpdateFailed().Add([&](const UpdateInfo&) { outcome.finished = true; });
    const int needed = controller.OnUpdateNeeded().Add([&](std::uint32_t) {
      ++outcome.needed_calls;
      controller.StartUpdating();
    });
    controller.CheckUpdate(storage->RemoteVersionAddress());
    RunUntil([&] { return outcome.finished; }, frames, wait_network);
    controller.OnAllUpdated().Remove(all);
    controller.OnUpdateFailed().Remove(failed);
    controller.OnUpdateNeeded().Remove(needed);
    // Aborted transfers settle (their temporary files go) on the next polls.
    RunUntil([&] { return client->PendingCount() == 0; }, 200);
    return outcome;
  }

  // A next start: a fresh controller on the folders as they are; every package of the version data in force
  // must load. The version number in force, or -1 when the start would fail.
  int BootNextStart() {
    if (ContentPackageController::HasInstance()) {
      ContentPackageController::Instance().SetHttpClient(nullptr);
    }
    ContentPackageController::ResetInstance();
    package.engine.Step(0);
    ContentPackageController& controller = Boot();
    if (!controller.IsInitialized()) {
      return -1;
    }
    for (const BundleConfig& bundle : controller.LocalVersionConfiguration().Bundles) {
      if (!controller.LoadPackage(bundle.Name, false)) {
        ADD_FAILURE() << "package " << bundle.Name << " does not load";
        return -1;
      }
    }
    return controller.VersionNumber();
  }

  // Files below the download folder whose name ends in ".tmp".
  int TemporaryFiles() const {
    int count = 0;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(package.roots.persistent_data, error)) {
      count += entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return count;
  }

  PackageScene package;
  std::unique_ptr<PatchServer> server;
  std::optional<PatchStorage> storage;
  std::unique_ptr<platform::HttpClient> client;
  std::function<bool(const httplib::Request&, httplib::Response&)> fault;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool gate_open_ = false;
};

}  // namespace escape::testing
