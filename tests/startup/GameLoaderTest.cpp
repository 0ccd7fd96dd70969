/*
 * Runs the loading and reloading sequences frame by frame against recording services, and checks
 * which calls were made, in which frame and with what published progress. Each recorded call
 * carries the frame number that the test raises just before stepping the engine, so the expected
 * lists fix both order and timing. The loader is a singleton shared by successive runs within a
 * test, which is how a second run can differ from the first. The fixture resets it between tests.
 */
#include "startup/sequence/GameLoader.h"

#include <gtest/gtest.h>

#include "RecordingStartUpServices.h"
#include "framework/EventListener.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"
#include "startup/loading/GameLoadingManager.h"
#include "startup/loading/LoadingProgressUpdatedEvent.h"

namespace escape {
namespace {

using Calls = std::vector<std::string>;

class SequenceScene : public ::testing::Test {
 protected:
  SequenceScene() {
    // The loader is given a pointer to a member of this fixture, so it must be reset before that
    // member is destroyed.
    GameLoader::Instance().SetServices(&services);
    listener_.AddListen<LoadingProgressUpdatedEvent>(
        [this](const LoadingProgressUpdatedEvent& event) { published.push_back(event.Progress()); });
  }
  ~SequenceScene() override {
    // The destructor body runs before the members go, so the listener is detached and the
    // singletons are reset while the services still exist.
    listener_.Dispose();
    SingletonRegistry::ResetAll();
  }

  // Runs frames until the finish callback ran; returns the frame it ran in.
  int RunUntilFinished(std::function<void(GameLoader&, std::function<void()>)> begin) {
    // Zero means not finished. The frame is raised before each step, so a sequence that ends
    // during the first step reports 1.
    int finished_in = 0;
    begin(GameLoader::Instance(), [this, &finished_in] { finished_in = services.frame; });
    // The limit ends a run that never finishes, and the method then returns 0.
    while (finished_in == 0 && services.frame < 2000) {
      ++services.frame;
      engine.Step(1.0 / 60.0);
    }
    return finished_in;
  }
  int RunLoading() {
    return RunUntilFinished(
        [](GameLoader& loader, std::function<void()> done) { loader.BeginLoading(done); });
  }

  platform::Engine engine;
  testing::RecordingStartUpServices services;
  std::vector<float> published;

 private:
  EventListener listener_;
};

TEST_F(SequenceScene, FirstOfflineRunCallsEverySubsystemInOrderIn24Frames) {
  EXPECT_EQ(RunLoading(), 24);
  EXPECT_EQ(services.calls,
            (Calls{"1:InitPlayerData", "3:InitSdkStage1", "4:InitSdkStage2", "5:InitSdkStage3",
                   "6:InitSdkStage4", "8:RequestAppInReviewContext", "10:LoadVersionInfo", "11:InitUILayers",
                   "16:InitAdSdk", "18:SetAppStoreReviewMode", "19:InitPlayerLabel", "21:LoadAllConfigs",
                   "23:InitAnalyticsStartUp", "23:InitFeatureManagers", "23:CreateEffectManagers"}));
  // Each yield of 1 lands on its share's end; the bridge stages show their own values within step 2.
  const auto share = [](float steps) { return (1.0f / 12.0f) * steps; };
  // Twelve steps share the range from 0 to 1. Within step 2 the bridge stages add 1.3, 1.4 and 1.6
  // twelfths before the full 2 twelfths. The comparison is exact, so the values are computed in
  // floats throughout.
  std::vector<float> expected{share(1.0f), share(0.3f + 1.0f), share(0.4f + 1.0f), share(0.6f + 1.0f)};
  for (int k = 2; k <= 12; ++k) {
    expected.push_back(share(static_cast<float>(k)));
  }
  EXPECT_EQ(published, expected);
}

TEST_F(SequenceScene, SecondRunSkipsTheBridgesButNotTheAnalyticsStartUp) {
  RunLoading();
  // Both are cleared so that the second run's calls are numbered from frame 1 again.
  services.calls.clear();
  services.frame = 0;
  // Five frames fewer than the 24 of the first run, since the SDK stages are not called again.
  EXPECT_EQ(RunLoading(), 19);
  EXPECT_EQ(services.calls,
            (Calls{"1:InitPlayerData", "4:RequestAppInReviewContext", "6:LoadVersionInfo", "7:InitUILayers",
                   "13:SetAppStoreReviewMode", "14:InitPlayerLabel", "16:LoadAllConfigs",
                   "18:InitAnalyticsStartUp", "18:InitFeatureManagers", "18:CreateEffectManagers"}));
}

TEST_F(SequenceScene, ReviewWaitShowsItsShareAndSetsTheModeInTheEndingFrame) {
  // Three frames of waiting move the end from 24 to 27 and the review mode call from frame 18 to
  // 21. The waiting share, 8.4 twelfths, is published once and not in each waiting frame.
  services.review_loading_frames = 3;
  EXPECT_EQ(RunLoading(), 27);
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "21:SetAppStoreReviewMode"),
            services.calls.end());
  EXPECT_EQ(std::count(published.begin(), published.end(), (1.0f / 12.0f) * (0.4f + 8.0f)), 1);
}

TEST_F(SequenceScene, AReviewRequestThatNeverEndsStopsHoldingTheScreen) {
  // The request outlasts the 2000 frames that the helper allows, so a result above 0 means that
  // the loader stopped waiting by itself.
  services.review_loading_frames = 100000;
  EXPECT_GT(RunLoading(), 0);
}

TEST_F(SequenceScene, ReloadRunsThreeStepsWithoutAnalyticsStartUpOrEffects) {
  EXPECT_EQ(
      RunUntilFinished([](GameLoader& loader, std::function<void()> done) { loader.BeginReloading(done); }),
      6);
  EXPECT_EQ(services.calls,
            (Calls{"1:InitPlayerLabel", "3:LoadAllConfigs(reload)", "5:InitFeatureManagers"}));
}

TEST_F(SequenceScene, AReloadRequestMadeDuringAReloadIsKept) {
  GameLoader& loader = GameLoader::Instance();
  loader.ReloadConfig().Set();
  // An empty callback is passed, so the end of the reload is recognised by the process count
  // below.
  loader.BeginReloading({});
  ++services.frame;
  engine.Step(1.0 / 60.0);
  // The first step takes up the earlier request and clears it.
  EXPECT_FALSE(loader.ReloadConfig().IsSet());
  // A country answer arrives while the tables load.
  loader.ReloadConfig().Set();
  // A reload takes six frames, so these are enough to finish it. The request set in the meantime
  // must still stand, which shows that the flag is cleared at the start and not at the end.
  for (int i = 0; i < 6; ++i) {
    ++services.frame;
    engine.Step(1.0 / 60.0);
  }
  EXPECT_EQ(GameLoadingManager::Instance().ProcessCount(), 0u);
  EXPECT_TRUE(loader.ReloadConfig().IsSet());
}

}  // namespace
}  // namespace escape
