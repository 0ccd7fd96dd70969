/*
 * Drives real buttons in a UI scene with queued pointer events and checks what they report, play
 * and show. The fixture binds an in-memory preference store, sets up the audio and vibration
 * singletons and tears them down again, so tests do not see each other's state. Button listeners
 * write to one journal, and the click entries also record the sound and pulse noticed by then,
 * which makes a single comparison cover both order and feedback. Later tests cover the press
 * tween, passing a press to an enclosing handler, looks that follow the interactable flag, and the
 * life of the vibration controller.
 */
#include "framework/CustomButton.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFixtures.h"
#include "framework/AudioManager.h"
#include "framework/ButtonInteractableSetImage.h"
#include "framework/ButtonInteractableSetShow.h"
#include "framework/EventListener.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/TutorialsTouchButton.h"
#include "framework/VibrationController.h"
#include "platform/UiTestScene.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/DB.h"
#include "playerdata/UserSetting.h"

namespace escape {
namespace {

using testing::Required;

using Journal = std::vector<std::string>;

class CustomButtonTest : public ::testing::Test {
 protected:
  // The store is bound first because the vibration controller takes its switch from it, and the
  // audio manager must exist before its instance is given the player's settings.
  CustomButtonTest() : input_(scene_.engine), tween_updater_(scene_.engine, tweens_) {
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    AudioManagerSettings settings;
    // TotalPlays loops over the same number of sources, so the two must change together.
    settings.pool_count = 4;
    // "sound_button" is what a button plays by default; "ShopBuy" is there for the test that
    // renames the sound.
    for (const char* key : {"sound_button", "ShopBuy"}) {
      AudioInfo info;
      info.Clip = platform::AudioClip::Silent(key, 1.0);
      settings.sound_table.emplace(key, std::move(info));
    }
    scene_.engine.CreateObject("AudioManager").AddComponent<AudioManager>(std::move(settings));
    AudioManager::Instance().InitData(DB::UserSetting().MusicAndSound());
    vibration_ = scene_.engine.CreateObject("VibrationController").AddComponent<VibrationController>();
    layer_ = &scene_.AddLayer("Layer", 140);
  }
  // This body runs before the members are destroyed, so the global registries let go of the
  // scene's objects and the store while those still exist.
  ~CustomButtonTest() override {
    EventSender::Reset();
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
  }

  // A button over [100, 200) x [100, 200) whose events and feedback go to the journal.
  CustomButton& MakeButton(platform::GameObject& parent) {
    platform::GameObject& object = scene_.AddImage(parent, "Button", {100, 100, 100, 100}).GetGameObject();
    CustomButton* button = object.AddComponent<CustomButton>();
    // Feedback is read inside the listener, so "click:sound+pulse" also proves that both had
    // started before the click listeners ran. The down and up entries leave it unread, so feedback
    // from the press would show up in the click entry.
    button->OnClick().AddListener([this](CustomButton&) { journal_.push_back("click:" + Feedback()); });
    button->OnUnClick().AddListener([this](CustomButton&) { journal_.push_back("unclick:" + Feedback()); });
    button->OnDown().AddListener([this](CustomButton&) { journal_.push_back("down"); });
    button->OnUp().AddListener([this](CustomButton&) { journal_.push_back("up"); });
    return *button;
  }

  // What sounded and vibrated since the last call: "sound+pulse", "sound", "pulse" or "none".
  std::string Feedback() {
    const int played = TotalPlays();
    // Only growth since the last reading matters: going from 3 plays to 5 still reads as one
    // "sound".
    const bool sound = played > plays_seen_;
    plays_seen_ = played;
    const auto& impacts = scene_.engine.GetDevice().GetHaptics().PlayedImpacts();
    const bool pulse = impacts.size() > impacts_seen_;
    if (pulse) {
      EXPECT_EQ(impacts.back(), platform::HapticKind::Medium);
    }
    impacts_seen_ = impacts.size();
    return sound && pulse ? "sound+pulse" : sound ? "sound" : pulse ? "pulse" : "none";
  }

  // Summing over the pool counts a sound whichever source plays it.
  static int TotalPlays() {
    int total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      total += Required(AudioManager::Instance().PooledSource(i)).PlayCount();
    }
    return total;
  }

  // Queues both events for coming frames and steps until the release has been handled. With the
  // frame count at 10 and one frame held, down is due in frame 11 and up in frame 12, and the loop
  // makes two steps. The point is the centre of the button that MakeButton places.
  void Press(platform::PointerEventKind release, std::int64_t frames_held = 1) {
    const std::int64_t now = scene_.engine.GetClock().FrameCount();
    input_.Enqueue(platform::PointerEventKind::Down, {150, 150}, now + 1);
    input_.Enqueue(release, {150, 150}, now + 1 + frames_held);
    for (std::int64_t i = 0; i <= frames_held; ++i) {
      scene_.engine.Step(0.016);
    }
  }

  // Declaration order matters: the pointer input and the tween updater are built from the scene's
  // engine, and the updater also needs the tween manager, so these must be constructed earlier and
  // destroyed later.
  platform::testing::UiTestScene scene_;
  platform::PointerInput input_;
  platform::TweenManager tweens_;
  platform::TweenFrameUpdater tween_updater_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  VibrationController* vibration_ = nullptr;
  platform::GameObject* layer_ = nullptr;
  Journal journal_;
  int plays_seen_ = 0;
  std::size_t impacts_seen_ = 0;
};

// The tutorial event goes along with the click: a release by Up sends it once, while a cancelled
// press still reports down and up but sends neither.
TEST_F(CustomButtonTest, ATapRunsDownUpAndClickWithSoundAndPulseAndACancelEndsWithoutAClick) {
  CustomButton& button = MakeButton(*layer_);
  int tutorial_taps = 0;
  EventListener listener;
  listener.AddListen(EventHandler<TutorialsTouchButton>::FromCallable(
      [&](const TutorialsTouchButton&) { ++tutorial_taps; }));

  Press(platform::PointerEventKind::Up);
  EXPECT_EQ(journal_, (Journal{"down", "up", "click:sound+pulse"}));
  EXPECT_EQ(tutorial_taps, 1);
  EXPECT_EQ(Required(AudioManager::Instance().PooledSource(0)).Clip()->Name(), "sound_button");

  journal_.clear();
  Press(platform::PointerEventKind::Cancel);
  EXPECT_EQ(journal_, (Journal{"down", "up"}));
  EXPECT_EQ(tutorial_taps, 1);
  // No click listener ran to consume the feedback, so this reading covers the whole cancelled
  // press and shows that down and up alone make no sound or pulse.
  EXPECT_EQ(Feedback(), "none");
  listener.Dispose();
  (void)button;
}

// A disabled button reports neither down nor up, yet its release still reaches the unclick
// listeners with full feedback.
TEST_F(CustomButtonTest, ADisabledButtonUnClicksWithPulseAndSoundButStaysSilentOnPress) {
  CustomButton& button = MakeButton(*layer_);
  button.SetInteractable(false);
  Press(platform::PointerEventKind::Up);
  EXPECT_EQ(journal_, (Journal{"unclick:sound+pulse"}));
}

TEST_F(CustomButtonTest, SoundAndPulseFollowTheButtonAndThePlayersSwitches) {
  CustomButton& button = MakeButton(*layer_);
  // The button's own sound switch silences the pulse as well, hence "click:none". The player's two
  // switches act separately: sound off leaves "click:pulse" and vibration off leaves
  // "click:sound".
  button.SetButtonPlaySound(false);
  EXPECT_TRUE(button.ClickSelf());
  button.SetButtonPlaySound(true);
  button.SetSoundName("ShopBuy");
  AudioManager::Instance().SetSound(false);
  EXPECT_TRUE(button.ClickSelf());
  AudioManager::Instance().SetSound(true);
  vibration_->SetShockStage(false);
  EXPECT_TRUE(button.ClickSelf());
  button.SetInteractable(false);
  // Unlike a tap on a disabled button, ClickSelf returns false here and reports no unclick, so the
  // journal stays at three entries.
  EXPECT_FALSE(button.ClickSelf());
  EXPECT_EQ(journal_, (Journal{"click:none", "click:pulse", "click:sound"}));
  EXPECT_EQ(Required(AudioManager::Instance().PooledSource(0)).Clip()->Name(), "ShopBuy");
}

// Pressing grows the button towards 1.1 and releasing brings it back to 1. The release comes while
// the first tween is still under way, where two tweens writing the same scale could leave it at
// the wrong size.
TEST_F(CustomButtonTest, AReleaseBeforeTheDownTweenEndsStillEndsAtScaleOne) {
  CustomButton& button = MakeButton(*layer_);
  platform::Transform& transform = button.GetTransform();
  input_.Enqueue(platform::PointerEventKind::Down, {150, 150});
  scene_.engine.Step(0.016);
  scene_.engine.Step(0.03);
  EXPECT_GT(transform.LocalScale().x, 1.0);
  EXPECT_LT(transform.LocalScale().x, 1.1);

  input_.Enqueue(platform::PointerEventKind::Up, {150, 150});
  scene_.engine.Step(0.016);
  // Kill serves as a probe: zero means the release had already ended the down tween. The scale is
  // then still between 1.05 and 1.1, so the way back starts near the size reached and does not
  // jump.
  EXPECT_EQ(tweens_.Kill(CustomButton::kDownTweenId), 0);
  EXPECT_LT(transform.LocalScale().x, 1.1);
  EXPECT_GT(transform.LocalScale().x, 1.05);
  // Ten steps give the return tween 0.16 seconds, enough to land exactly on 1 and leave no tween
  // active.
  for (int i = 0; i < 10; ++i) {
    scene_.engine.Step(0.016);
  }
  EXPECT_DOUBLE_EQ(transform.LocalScale().x, 1.0);
  EXPECT_DOUBLE_EQ(transform.LocalScale().z, 1.0);
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

// Stands for a scroll view around the button.
class PressRecorder final : public platform::Component,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler {
 public:
  explicit PressRecorder(Journal& journal) : journal_(journal) {}
  void OnPointerDown(platform::PointerEventData&) override { journal_.push_back("scroll:down"); }
  void OnPointerUp(platform::PointerEventData&) override { journal_.push_back("scroll:up"); }

 private:
  // Refers to the fixture's journal, so that scroll and button entries fall into one ordered list.
  Journal& journal_;
};

// The enclosing handler hears the press after the button's own down listeners, and the release
// stays with the button, so "scroll:up" must not appear.
TEST_F(CustomButtonTest, APenetratingButtonPassesItsPressDownToTheEnclosingHandlerOnly) {
  platform::GameObject& scroll = scene_.AddImage(*layer_, "Scroll", {0, 0, 400, 400}).GetGameObject();
  scroll.AddComponent<PressRecorder>(journal_);
  // This level has no pointer handler, so the press has to climb past the direct parent to reach
  // the scroll object.
  platform::GameObject& content = scene_.engine.CreateObject("Content", &scroll);
  Required(content.AddComponent<platform::RectTransform>()).StretchOverParent();
  platform::GameObject& object = scene_.AddImage(content, "Button", {100, 100, 100, 100}).GetGameObject();
  // As a template does: the field is set before the button is attached, so its creation hook sees it.
  auto made = std::make_unique<CustomButton>();
  made->SetPenetrate(true);
  auto& button = static_cast<CustomButton&>(object.AttachComponent(std::move(made)));
  button.OnDown().AddListener([this](CustomButton&) { journal_.push_back("down"); });
  button.OnUp().AddListener([this](CustomButton&) { journal_.push_back("up"); });

  Press(platform::PointerEventKind::Up);
  EXPECT_EQ(journal_, (Journal{"down", "scroll:down", "up"}));
}

// One look sits on the button's own object and the other on a child, and a write to the
// interactable flag must reach both.
TEST_F(CustomButtonTest, LooksBelowTheButtonChangeAtTheNextInteractableWrite) {
  CustomButton* button = nullptr;
  platform::GameObject& object = scene_.engine.CreateObject("Toggle", layer_);
  platform::GameObject& on = scene_.engine.CreateObject("On", &object);
  platform::GameObject& off = scene_.engine.CreateObject("Off", &object);
  platform::GameObject& icon = scene_.engine.CreateObject("Icon", &object);
  icon.AddComponent<platform::Image>()->SetSprite("icon_normal");
  ButtonInteractableSetImage* image_look = icon.AddComponent<ButtonInteractableSetImage>("icon_grey");
  ButtonInteractableSetShow* show_look = object.AddComponent<ButtonInteractableSetShow>();
  show_look->SetOnObject(&on);
  show_look->SetOffObject(&off);
  int loads = 0;
  image_look->AddLoadCompleted([&](ButtonInteractableSetImageBase&) { ++loads; });
  button = object.AddComponent<CustomButton>();
  // The button starts out interactable, yet the off object is still showing: attaching the button
  // does not apply the looks, the first write does.
  EXPECT_TRUE(off.ActiveSelf());

  button->SetInteractable(false);
  EXPECT_EQ(Required(icon.GetComponent<platform::Image>()).Sprite(), "icon_grey");
  EXPECT_TRUE(off.ActiveSelf());
  EXPECT_FALSE(on.ActiveSelf());
  button->SetInteractable(true);
  EXPECT_EQ(Required(icon.GetComponent<platform::Image>()).Sprite(), "icon_normal");
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  // One load per write, counting the return to the normal sprite. The counter was attached before
  // the button, so attaching it loaded nothing.
  EXPECT_EQ(loads, 2);
}

struct VibrateCase {
  const char* name;
  // Empty means that the key is removed from the store, which is different from a stored zero.
  std::optional<int> stored;
  bool expected;
};

// A missing key counts as on, so a new player gets vibration, while stored values other than 1,
// such as 2 or -1, count as off.
TEST_F(CustomButtonTest, TheVibrationSwitchIsOnExactlyWhenTheStoredValueIsOne) {
  const VibrateCase cases[] = {{"absent", std::nullopt, true},
                               {"one", 1, true},
                               {"zero", 0, false},
                               {"two", 2, false},
                               {"minus", -1, false}};
  for (const VibrateCase& c : cases) {
    if (c.stored) {
      store_.SetInt(VibrationController::kVibrateKey, *c.stored);
    } else {
      store_.DeleteKey(VibrationController::kVibrateKey);
    }
    // A new controller is made after the store is changed, so it picks up this row's value. The
    // fixture's controller stays the registered one however many copies exist.
    VibrationController* copy = scene_.engine.CreateObject(c.name).AddComponent<VibrationController>();
    EXPECT_EQ(copy->IsShockOn(), c.expected) << c.name;
    EXPECT_EQ(VibrationController::I(), vibration_) << c.name;
  }
}

TEST_F(CustomButtonTest, OnlyTheRegisteredControllerStartsAndReleasesTheHaptics) {
  platform::Haptics& haptics = scene_.engine.GetDevice().GetHaptics();
  EXPECT_TRUE(haptics.IsInitialised());
  // The second controller never became the registered one, so its destruction must leave the
  // haptics running for the first.
  scene_.engine.CreateObject("Second").AddComponent<VibrationController>()->GetGameObject().Destroy();
  scene_.engine.Step(0.016);
  EXPECT_TRUE(haptics.IsInitialised());
  VibrationController::Shock(platform::HapticKind::Lightest);
  // Comparing the whole list also shows that creating and destroying controllers played no impact
  // of its own.
  EXPECT_EQ(haptics.PlayedImpacts(), std::vector<platform::HapticKind>{platform::HapticKind::Lightest});
  EXPECT_TRUE(Required(vibration_).GetGameObject().SurvivesSceneChange());

  // Destroying the registered controller shuts the haptics down and clears the static access, so
  // later callers get null.
  Required(vibration_).GetGameObject().Destroy();
  scene_.engine.Step(0.016);
  EXPECT_FALSE(haptics.IsInitialised());
  EXPECT_EQ(VibrationController::I(), nullptr);
}

}  // namespace
}  // namespace escape
