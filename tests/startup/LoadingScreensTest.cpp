/*
 * Drives the loading screen and the loading dialog frame by frame on a test scene, with recording
 * services standing behind GameLoader. One test follows the start-up sequence from its first
 * service call to the closed layer, one checks that a second dialog request returns the open
 * dialog, and one measures how long the dialog stays up with and without a pending config reload.
 */
#include <gtest/gtest.h>

#include "RecordingStartUpServices.h"
#include "framework/ScreenTestScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/boot/StartupComponentTypes.h"
#include "startup/sequence/GameLoader.h"
#include "startup/sequence/LoadingGame.h"
#include "startup/sequence/SceneLoading.h"

namespace escape {
namespace {

class LoadingScreens : public ::testing::Test {
 protected:
  LoadingScreens() {
    StartupComponentTypes::Register(scene.registry);
    GameLoader::Instance().SetServices(&services);
  }

  testing::ScreenTestScene scene;
  testing::RecordingStartUpServices services;
};

// A task host for the restart's use of the dialog.
class RestartHost : public platform::Component {};

TEST_F(LoadingScreens, TheLoadingScreenShowsProgressAndClosesAfterHome) {
  auto* screen = dynamic_cast<SceneLoading*>(
      LayerController::Instance().LoadLayerContainer(SceneLoading::kLayer, SceneLoading::kTemplatePath));
  ASSERT_NE(screen, nullptr);
  platform::GameObject& object = screen->GetGameObject();
  scene.engine.Step(1.0 / 60.0);
  EXPECT_EQ(services.calls.front(), "0:RequestCountry");
  // With the step above this makes thirteen frames, the point at which the progress text is
  // compared.
  for (int frame = 0; frame < 12; ++frame) {
    scene.engine.Step(1.0 / 60.0);
  }
  platform::GameObject* text_object = object.FindChild("ProgressRoot/Text");
  ASSERT_NE(text_object, nullptr);
  const platform::Label* text = text_object->GetComponent<platform::Label>();
  ASSERT_NE(text, nullptr);
  // Thirteen frames in: step 6 has just ended.
  EXPECT_EQ(text->Text(), "50.00%");
  scene.Run(1.0, 1.0 / 60.0);
  EXPECT_EQ(services.calls.back(), "0:OpenHomeShell");
  EXPECT_EQ(LayerController::Instance().GetLayerController(SceneLoading::kLayer)->ContentCount(), 0);
}

TEST_F(LoadingScreens, ASecondLoadingDialogIsTheOpenOne) {
  LoadingGame* first = LoadingGame::Create(true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LoadingGame::Create(true), first);
  // No reload flag was set on GameLoader, so the dialog reports none even though it was created
  // with true.
  EXPECT_FALSE(first->IsReloadingConfig());
}

TEST_F(LoadingScreens, TheDoorStaysAtLeastHalfASecondAndWaitsForTheReload) {
  struct Case {
    const char* name;
    bool reload_pending;
    int config_load_frames;
    // The larger of the half-second floor and the reload time: 1 frame at 60 per second is about
    // 0.017 s, so 0.5 applies, while 90 frames give 1.5.
    double expected_min_seconds;
  };
  for (const Case& c : {Case{"no reload", false, 1, 0.5}, Case{"short reload", true, 1, 0.5},
                        Case{"long reload", true, 90, 1.5}}) {
    services.config_load_frames = c.config_load_frames;
    // GameLoader is shared by the cases, so the flag is cleared first and set, if wanted, before
    // Create, because the dialog's reload state is checked right after it.
    GameLoader::Instance().ReloadConfig().Clear();
    if (c.reload_pending) {
      GameLoader::Instance().ReloadConfig().Set();
    }
    const double opened_at = scene.engine.GetClock().Time();
    LoadingGame* dialog = LoadingGame::Create(true);
    ASSERT_NE(dialog, nullptr) << c.name;
    EXPECT_EQ(dialog->IsReloadingConfig(), c.reload_pending) << c.name;
    platform::GameObject& host_object = scene.engine.CreateObject("Restart");
    auto* host = host_object.AddComponent<RestartHost>();
    bool done = false;
    // The dialog and the flag are passed as parameters because a coroutine keeps its parameters in
    // its own frame, while captures would die with the temporary lambda at the end of this
    // statement.
    host->StartTask([](LoadingGame* door, bool& finished) -> platform::Task {
      co_await door->WaitReloadConfig();
      co_await door->OpenTheDoor();
      finished = true;
    }(dialog, done));
    double closed_at = -1;
    for (int frame = 0; frame < 400 && !done; ++frame) {
      scene.engine.Step(1.0 / 60.0);
      // Only the first frame without a dialog is recorded. If it never closes, closed_at stays -1
      // and the duration check fails too.
      if (closed_at < 0 && LoadingGame::Inst() == nullptr) {
        closed_at = scene.engine.GetClock().Time();
      }
    }
    EXPECT_TRUE(done) << c.name;
    // The small tolerance absorbs rounding from adding up many steps of 1/60.
    EXPECT_GE(closed_at - opened_at, c.expected_min_seconds - 1e-6) << c.name;
    EXPECT_FALSE(GameLoader::Instance().ReloadConfig().IsSet()) << c.name;
    host_object.Destroy();
    scene.Run(1.0, 1.0 / 60.0);
  }
}

}  // namespace
}  // namespace escape
