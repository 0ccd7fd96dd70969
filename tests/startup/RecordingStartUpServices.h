/*
 * Stands in for the start-up services without doing their work: the void calls and the two loads
 * append a line to `calls`, stamped with the current `frame`, so a test can compare both the order
 * of the steps and the frame each ran in. The queries answer from public fields that the test sets
 * beforehand, and leave no entry. Callbacks handed over for a level launch are kept, so the test
 * decides when and how the launch ends.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "startup/sequence/IStartUpServices.h"

namespace escape::testing {

// Writes "<frame>:<call>" for every call; the test moves `frame` before each engine step.
class RecordingStartUpServices final : public IStartUpServices {
 public:
  void InitPlayerData() override { Note("InitPlayerData"); }
  void InitSdkStage(int stage) override { Note("InitSdkStage" + std::to_string(stage)); }
  void RequestAppInReviewContext() override { Note("RequestAppInReviewContext"); }
  platform::ProgressTask LoadVersionInfo() override {
    Note("LoadVersionInfo");
    return {};
  }
  void InitUILayers() override { Note("InitUILayers"); }
  void InitAdSdk() override { Note("InitAdSdk"); }
  // The count drops with each call, not with each frame: starting from 2, the answers are true,
  // true, then false.
  bool IsReviewRequestLoading() override { return review_loading_frames-- > 0; }
  void SetAppStoreReviewMode() override { Note("SetAppStoreReviewMode"); }
  void InitPlayerLabel() override { Note("InitPlayerLabel"); }
  platform::ProgressTask LoadAllConfigs(bool is_reload) override {
    // Noted here and not inside the coroutine, so the entry carries the frame of the call, whether
    // or not the task has been advanced yet.
    Note(is_reload ? "LoadAllConfigs(reload)" : "LoadAllConfigs");
    return Yields(config_load_frames);
  }
  void InitAnalyticsStartUp() override { Note("InitAnalyticsStartUp"); }
  void InitFeatureManagers() override { Note("InitFeatureManagers"); }
  void CreateEffectManagers() override { Note("CreateEffectManagers"); }
  void RequestCountry() override { Note("RequestCountry"); }
  std::string ContentFault() override { return content_fault; }
  void SendStartBeginGame() override { Note("SendStartBeginGame"); }
  bool ShouldStartLevelFromLaunch() override { return straight_into_level; }
  void StartLevelFromLaunch(std::function<void()> on_started, std::function<void()> on_failed) override {
    Note("StartLevelFromLaunch");
    level_started = std::move(on_started);
    level_failed = std::move(on_failed);
  }
  void OpenHomeShell() override { Note("OpenHomeShell"); }

  std::vector<std::string> calls;
  int frame = 0;
  int review_loading_frames = 0;
  // Frames in which the configuration load yields.
  int config_load_frames = 1;
  bool straight_into_level = false;
  std::string content_fault;
  std::function<void()> level_started;
  std::function<void()> level_failed;

 private:
  // Static, with its count taken by value, so a suspended task refers to nothing in this object. A
  // count of 0 finishes without yielding.
  static platform::ProgressTask Yields(int frames) {
    for (int i = 0; i < frames; ++i) {
      co_yield 1.0f;
    }
  }
  void Note(const std::string& call) { calls.push_back(std::to_string(frame) + ":" + call); }
};

}  // namespace escape::testing
