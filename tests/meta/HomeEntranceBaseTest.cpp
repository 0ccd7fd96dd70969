/*
 * Checks the helpers that MainSceneEntranceBase offers to home entrances (tweens, delayed calls,
 * countdowns, skeletal animations) and the fly effect shown when a reward lands. A test puts
 * components on objects in a small scene, starts a helper, and moves time by hand with Step or Run
 * before reading the result from the component. Texts come from an in-memory configuration with
 * two languages, which SetUp installs before any entrance exists.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFixtures.h"
#include "framework/ConfigManager.h"
#include "framework/MemoryTextAssetSource.h"
#include "framework/MultilingualManager.h"
#include "framework/PrefsStorageManager.h"
#include "framework/ScreenTestScene.h"
#include "meta/home/AddAnimationItem.h"
#include "meta/home/HomeComponentTypes.h"
#include "meta/home/HomeEntranceRewardAnimation.h"
#include "meta/home/MainSceneEntranceBase.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

// The smallest entrance: the base's helpers and nothing of its own.
class PlainEntrance : public MainSceneEntranceBase {
 public:
  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::PigBank; }
  bool IsActive() const override { return true; }
  void Init(ISceneMainContent& /*content*/) override {}
  platform::Task AddAnimation(std::function<void()> completed) override {
    if (completed) {
      completed();
    }
    // Nothing is awaited; the co_return is what makes this body a coroutine, as its Task result
    // requires.
    co_return;
  }
  // Called without a check for an empty function, unlike in AddAnimation, so a caller has to pass
  // one.
  void Guide(std::function<void()> completed) override { completed(); }
  void AutoEject(std::function<void(bool)> completed) override { completed(false); }
};

// Shows the seconds left as a plain number.
class NumberEntrance final : public PlainEntrance {
 public:
  // Used by the custom countdown. The fixed countdown writes a clock or the day text instead.
  std::string CountdownTimeFormat(int seconds) const override { return std::to_string(seconds) + "s"; }
};

class HomeEntranceBaseTest : public ::testing::Test {
 protected:
  // The configuration is reset before the text source is set, so nothing loaded by an earlier test
  // stays in use.
  void SetUp() override {
    auto languages = std::make_shared<MemoryTextAssetSource>();
    const std::string package = "gameconfig/multilingual";
    languages->Put(package, "LanguageConfig",
                   R"({"en": {"Index": 0, "Name": "English", "Describe": "English"},
        "fr": {"Index": 1, "Name": "French", "Describe": "Francais"},
        "Default": {"Index": 0, "Name": "English", "Describe": "English"}})");
    // The only key the tests can find: {0} takes the days and {1} the hours. The two languages
    // differ just in d and j, enough to tell which one a label was written in.
    languages->Put(package, "English", R"({"Language649": {"value": "{0}d {1}h"}})");
    languages->Put(package, "French", R"({"Language649": {"value": "{0}j {1}h"}})");
    ConfigManager::Reset();
    ConfigManager::SetTextSource(languages);
    PrefsStorageManager::Bind(store_);
    // Templates such as Home/Page can only be built once the home components are known to the
    // registry the scene uses.
    HomeComponentTypes::Register(scene.registry);
  }
  void TearDown() override {
    PrefsStorageManager::Unbind();
    ConfigManager::Reset();
  }

  platform::GameObject& Object(const std::string& name) { return scene.engine.CreateObject(name); }
  template <typename T>
  T& Entrance() {
    return *Object("Entrance").AddComponent<T>();
  }

  // Bound in SetUp and unbound in TearDown, so the manager does not keep using it after the
  // fixture is gone.
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  testing::ScreenTestScene scene;
};

TEST_F(HomeEntranceBaseTest, EachTweenHelperStopsItsPreviousTargetAndDisablingStopsEverything) {
  auto& entrance = Entrance<PlainEntrance>();
  platform::Transform& first = Object("First").GetTransform();
  platform::Transform& second = Object("Second").GetTransform();
  auto& fill = *Object("Fill").AddComponent<platform::Image>();
  // Stopped halfway by the second Move. The first object has to stay where it was at that moment,
  // neither reaching 100 nor returning to 0.
  entrance.Move(first, 1.0f, {100, 0, 0}, true);
  scene.Run(0.5);
  const double first_x = first.LocalPosition().x;
  EXPECT_GT(first_x, 0.0);
  entrance.Move(second, 1.0f, {50, 0, 0}, true);
  scene.Run(1.0);
  EXPECT_DOUBLE_EQ(first.LocalPosition().x, first_x);
  EXPECT_DOUBLE_EQ(second.LocalPosition().x, 50.0);

  std::vector<int> counted;
  int delayed = 0;
  entrance.ScaleToSize(first, 2.0f, 1.0f);
  entrance.FillAmount(fill, 1.0f, 0.0f);
  entrance.IntFade(
      0, 10, 1.0f, [&](int value) { counted.push_back(value); }, nullptr);
  entrance.DelayCall(0.5f, [&] { ++delayed; });
  entrance.DelayCall(0.8f, [&] { ++delayed; });
  // At 0.6 seconds the first call, due at 0.5, would have run if it had been kept, while the
  // second, due at 0.8, has not come yet. A count of 0 therefore shows the replacement.
  scene.Run(0.6);
  EXPECT_EQ(delayed, 0) << "the second delayed call replaced the first";
  // The values are read right after disabling and compared after another second. The delayed call
  // would have come due 0.2 seconds into that run, so a count still at 0 shows that it was
  // cancelled too.
  entrance.GetGameObject().SetActive(false);
  const double scale = first.LocalScale().x;
  const double amount = fill.FillAmount();
  const std::size_t values = counted.size();
  scene.Run(1.0);
  EXPECT_DOUBLE_EQ(first.LocalScale().x, scale);
  EXPECT_DOUBLE_EQ(fill.FillAmount(), amount);
  EXPECT_EQ(counted.size(), values);
  EXPECT_EQ(delayed, 0);
}

TEST_F(HomeEntranceBaseTest, TheFixedCountdownShowsTheClockUnderADayAndTheDayFormatAbove) {
  auto& entrance = Entrance<PlainEntrance>();
  auto& label = *Object("Timer").AddComponent<platform::Label>();
  int ends = 0;
  // 93600 seconds are one day of 86400 and 7200 more, hence 1d 2h. The small step before the label
  // is read does not bring the text down to 1d 1h.
  entrance.CountdownFixedFormat(label, 90000 + 3600, "Language649", [&] { ++ends; });
  EXPECT_EQ(entrance.TimeLanguageContent(), "{0}d {1}h");
  scene.engine.Step(0.01);
  EXPECT_EQ(label.Text(), "1d 2h");
  // Restarted on the same label: the new time shows, the old countdown is gone.
  entrance.CountdownFixedFormat(label, 61, "Language649", [&] { ++ends; });
  scene.engine.Step(0.01);
  EXPECT_EQ(label.Text(), "00:01:01");
  // After the earlier small step this passes the end of the 61 seconds. The label rests at zero,
  // and the callback has run once although frames may follow the end.
  scene.Run(61.0, 0.5);
  EXPECT_EQ(label.Text(), "00:00:00");
  EXPECT_EQ(ends, 1);
}

TEST_F(HomeEntranceBaseTest, AnUnknownDayKeyGivesAnEmptyDayTextAndALanguageChangeReadsItAgain) {
  auto& entrance = Entrance<PlainEntrance>();
  auto& label = *Object("Timer").AddComponent<platform::Label>();
  // An unknown key is no error: the day text is just empty, and the same label can be given a
  // valid key straight after.
  entrance.CountdownFixedFormat(label, 200000, "NoSuchKey", nullptr);
  EXPECT_EQ(entrance.TimeLanguageContent(), "");
  entrance.CountdownFixedFormat(label, 200000, "Language649", nullptr);
  EXPECT_EQ(entrance.TimeLanguageContent(), "{0}d {1}h");
  // The entrance keeps the key, not only the text, so a language change fetches the text again
  // without a new countdown.
  MultilingualManager::Instance().SetLanguageName("French");
  EXPECT_EQ(entrance.TimeLanguageContent(), "{0}j {1}h");
  // 200000 seconds are 2 days (172800) and 27200 more, which is 7 full hours. The step is longer
  // than a second, so the label is written again, now in French.
  scene.engine.Step(1.5);
  EXPECT_EQ(label.Text(), "2j 7h");
  // Disabled, it no longer follows the language.
  entrance.GetGameObject().SetActive(false);
  MultilingualManager::Instance().SetLanguageName("English");
  EXPECT_EQ(entrance.TimeLanguageContent(), "{0}j {1}h");
}

TEST_F(HomeEntranceBaseTest, TheCustomCountdownWritesThroughTheEntrancesFormat) {
  auto& entrance = Entrance<NumberEntrance>();
  auto& label = *Object("Timer").AddComponent<platform::Label>();
  int ends = 0;
  // The same label and end callback as with the fixed countdown, but the text comes from
  // NumberEntrance, down to the final 0s.
  entrance.CountdownCustomFormat(label, 3, [&] { ++ends; });
  scene.engine.Step(0.01);
  EXPECT_EQ(label.Text(), "3s");
  scene.Run(3.0, 0.25);
  EXPECT_EQ(label.Text(), "0s");
  EXPECT_EQ(ends, 1);
}

TEST_F(HomeEntranceBaseTest, SkeletalAnimationsReplaceOrQueueOnTrackZero) {
  auto& entrance = Entrance<PlainEntrance>();
  auto& skeleton = *Object("Skeleton").AddComponent<platform::SkeletonAnimation>();
  skeleton.AddAnimationData("idle", 1.0);
  skeleton.AddAnimationData("open", 0.5);
  entrance.PlaySkeletalAnimation(&skeleton, "open", false, false);
  entrance.PlaySkeletalAnimation(&skeleton, "idle", true, true);
  // A missing skeleton is ignored: the count below stays at two calls. Since idle was queued
  // behind open, open is still the current animation.
  entrance.PlaySkeletalAnimation(nullptr, "idle", true, false);
  ASSERT_EQ(skeleton.Calls().size(), 2u);
  EXPECT_EQ(skeleton.Calls()[0].kind, platform::SkeletonAnimation::Call::Kind::Set);
  EXPECT_EQ(skeleton.Calls()[1].kind, platform::SkeletonAnimation::Call::Kind::Add);
  EXPECT_EQ(skeleton.CurrentAnimation(0), "open");
}

TEST_F(HomeEntranceBaseTest, TheFlyEffectShowsItsGainCallsBackAfterPointEightSecondsAndGoesAtOnePointFive) {
  // Built from a template because the effect needs its own template and the Effects parent, which
  // a component added in code does not have.
  platform::GameObject& page =
      testing::Required(scene.fixture_instantiator.Instantiate("Home/Page", nullptr));
  auto& animation = testing::Required(page.GetComponent<HomeEntranceRewardAnimation>());
  AddAnimationItem& right = testing::Required(animation.GetAddAnimation(EntranceDirection::Right));
  platform::GameObject& object = right.GetGameObject();
  EXPECT_EQ(object.Parent(), page.FindChild("Effects"));
  EXPECT_EQ(object.Name(), "AddEffectRight");
  EXPECT_TRUE(object.ActiveInHierarchy());

  int landed = 0;
  // The gain of 25 appears as x25, the path becomes the icon's sprite, and 1.5 becomes the scale
  // of the whole effect.
  right.Play({10, 20, 0}, "PropIcon/Coin", 25, 1.5f, [&] { ++landed; });
  EXPECT_EQ(testing::Required(object.FindChild("Number")->GetComponent<platform::Label>()).Text(), "x25");
  EXPECT_EQ(testing::Required(object.FindChild("Icon")->GetComponent<platform::Image>()).Sprite(),
            "PropIcon/Coin");
  EXPECT_DOUBLE_EQ(object.GetTransform().LocalScale().y, 1.5);
  EXPECT_EQ(testing::Required(object.GetComponent<platform::Animator>()).CurrentState(), "add");
  auto& light = testing::Required(object.FindChild("Light")->GetComponent<platform::SkeletonAnimation>());
  EXPECT_EQ(light.CurrentAnimation(0), "idle");
  // The effect destroys its own object, so a weak handle is taken to ask about it later. After the
  // last run the references to the object and its light must not be used.
  const platform::WeakHandle<platform::GameObject> handle = object.Handle();
  // The runs add up to 0.75, 0.85, 1.45 and 1.55 seconds, one on each side of the landing at 0.8
  // and of the removal at 1.5. At the landing the light also changes from idle to collect.
  scene.Run(0.75);
  EXPECT_EQ(landed, 0);
  scene.Run(0.1);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(light.CurrentAnimation(0), "collect");
  scene.Run(0.6);
  EXPECT_TRUE(handle.IsAlive());
  scene.Run(0.1);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(HomeEntranceBaseTest, AFlyEffectWithoutItsTemplateGivesNothing) {
  // Added in code, so no effect template is set; the answer is null and the caller has to expect
  // it.
  auto& animation = *Object("Page").AddComponent<HomeEntranceRewardAnimation>();
  EXPECT_EQ(animation.GetAddAnimation(EntranceDirection::Left), nullptr);
}

}  // namespace
}  // namespace escape
