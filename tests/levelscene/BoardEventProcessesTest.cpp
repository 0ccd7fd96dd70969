/*
 * Plays sample levels and recorded scenarios in the real scene and compares the views with the
 * puzzle model while board events run. The model changes first and the views catch up through
 * animation, so a test usually waits for the model, checks the view at that moment, then runs more
 * frames and checks where it settled. Events that are over by the end of a run are caught by
 * watchers, which latch what they see frame by frame. Views can be destroyed along the way, so ids
 * or weak handles are kept where a view may not outlive the play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelSceneFixture.h"
#include "ScenarioPlay.h"
#include "levelscene/views/EscapeEntranceMono.h"
#include "levelscene/views/EscapeHoleLockKeyMono.h"
#include "levelscene/views/EscapeHoleLockMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapBufMono_Ice.h"
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeUpDownBarrierMono.h"
#include "levelscene/views/EscapeWoodMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/MultiLightMono.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// A sample level in the real scene, its holes tapped in turn through the pointer.
class BoardEventProcessesTest : public ::testing::Test {
 protected:
  // A failed assertion here leaves only this helper, so the calling test still goes on to its own
  // checks.
  void Show(int level) {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(level));
    scene_.Step(kFrame);
  }
  EscapeDataManager& Data() { return *EscapeDataManager::Instance(); }
  // False once the rules are missing, released or no longer running. PlayUntil stops tapping then,
  // and watchers use it to leave a finished board alone.
  bool Live() {
    const EscapeService* rules = scene_.Controller().Service();
    return rules != nullptr && !rules->IsReleased() &&
           Data().GameStateData().State() == EscapeGameState::Running;
  }
  template <typename View>
  std::vector<View*> Views() {
    // The pointers are borrowed from the map and stay good only while their views exist, so the
    // list is gathered anew after frames in which views may go.
    std::vector<View*> views;
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      if (auto* typed = dynamic_cast<View*>(view)) {
        views.push_back(typed);
      }
    }
    return views;
  }
  // The hole that carries a key and the locked hole it opens (null when the level has none).
  std::pair<EscapeNormalHoleMono*, EscapeNormalHoleMono*> KeyAndLock() {
    // The two are found independently, and if several holes carry a key or a lock, the last one
    // visited wins.
    EscapeNormalHoleMono* key = nullptr;
    EscapeNormalHoleMono* lock = nullptr;
    for (EscapeNormalHoleMono* hole : Views<EscapeNormalHoleMono>()) {
      key = hole->KeyView() != nullptr ? hole : key;
      lock = hole->LockView() != nullptr ? hole : lock;
    }
    return {key, lock};
  }
  // Every component of the type anywhere under the world zone.
  template <typename T>
  std::vector<T*> Under() {
    // Reaches components that are not board contents of their own, such as lights, wood blocks and
    // buffs, which Views() cannot find.
    return scene_.Controller().World()->GetGameObject().GetComponentsInChildren<T>();
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      scene_.Step(kFrame);
    }
  }
  // Taps the open holes in turn, each once the board is at rest, until done holds (checked every frame).
  bool PlayUntil(const std::function<bool()>& done, int max_taps = 40) {
    // The list of open holes is rebuilt on every turn and indexed by turn modulo its size. With
    // three holes open, turns 0 to 3 tap the first, second, third and first again.
    for (int turn = 0; turn < max_taps && Live(); ++turn) {
      std::vector<const EscapeNormalHoleMono*> holes;
      for (const EscapeNormalHoleMono* hole : Views<EscapeNormalHoleMono>()) {
        if (hole->GetGameObject().ActiveInHierarchy() && hole->ClickEnable()) {
          holes.push_back(hole);
        }
      }
      // With nothing left to tap, more turns could not change the board, so the present state
      // decides.
      if (holes.empty()) {
        return done();
      }
      // The hole's world position is projected to the screen, so the tap takes the pointer's path
      // through the camera instead of calling the hole directly.
      const platform::Vector3 screen = scene_.Preview().MainCamera()->WorldToScreenPoint(
          holes[static_cast<std::size_t>(turn) % holes.size()]->GetTransform().Position());
      scene_.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
      scene_.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
      // The first two frames always run, because the queued tap starts nothing until the scene
      // steps and the board would still look at rest. After that it waits for the running
      // processes, for at most 900 frames.
      for (int frame = 0; frame < 900 && (frame < 2 || scene_.Controller().Service() == nullptr ||
                                          scene_.Controller().Service()->IsMapContentProcessRunning());
           ++frame) {
        scene_.Step(kFrame);
        // Returns in the middle of an animation as soon as the condition holds, which is why
        // callers add Frames() before checking where things came to rest.
        if (done()) {
          return true;
        }
      }
    }
    return done();
  }

  LevelSceneFixture scene_;
};

// Both overloads keep the order of their list, so comparing model ids with view ids also checks
// the order of the men.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<EscapeTileContent_Man>>& men) {
  std::vector<int> ids;
  for (const auto& man : men) {
    ids.push_back(man->GetContentId());
  }
  return ids;
}

std::vector<int> IdsOf(const std::vector<EscapeManMono*>& men) {
  std::vector<int> ids;
  for (const EscapeManMono* man : men) {
    ids.push_back(man->GetContentId());
  }
  return ids;
}

TEST_F(BoardEventProcessesTest, AnEntranceHoldsItsNextBatchReadyAndPopsItOntoItsCells) {
  Show(5);
  ASSERT_EQ(Views<EscapeEntranceMono>().size(), 1u);
  EscapeEntranceMono& entrance = *Views<EscapeEntranceMono>().front();
  auto& record =
      dynamic_cast<EscapeTileContent_Entrance&>(*Data().MapData().FindContent(entrance.GetContentId()));
  const std::size_t queued = record.Queue().size();
  ASSERT_GE(queued, 1u);
  EXPECT_EQ(entrance.CountText(), std::to_string(queued));
  EXPECT_EQ(IdsOf(entrance.PreloadedMen()), IdsOf(record.PreviewInnerMans()));
  // Copied before the tap, because the entrance replaces its preloaded men once this batch is out.
  const std::vector<int> first_batch = IdsOf(entrance.PreloadedMen());
  // Waiting men are not on the map yet: taps cannot reach them.
  for (const int id : first_batch) {
    EXPECT_EQ(scene_.Map().FindContent(id), nullptr);
  }
  for (const EscapeManMono* man : entrance.PreloadedMen()) {
    EXPECT_FALSE(man->ClickEnable());
  }

  // The condition watches the model's queue, which shrinks before the men have landed. The extra
  // second lets the pop finish.
  ASSERT_TRUE(PlayUntil([&] { return record.Queue().size() < queued; }));
  Frames(1.0);

  EXPECT_EQ(entrance.CountText(), std::to_string(queued - 1));
  for (const int id : first_batch) {
    const AbsEscapeTileContentMono* man = scene_.Map().FindContent(id);
    ASSERT_NE(man, nullptr) << "man " << id;
    EXPECT_TRUE(man->ClickEnable()) << "man " << id;
    const auto& data = dynamic_cast<const EscapeTileContent_Man&>(*Data().MapData().FindContent(id));
    // The expected place is computed from the cell in the man's model record, so this checks that
    // the view landed where the rules put him.
    EXPECT_NEAR(
        (man->GetTransform().LocalPosition() - scene_.Map().CalculateTileCoordLocalPosition(data.Cover()))
            .Magnitude(),
        0.0, 1e-6);
  }
  // After a pop the entrance either shows the following batch or, if that was the last one, holds
  // no men.
  if (!record.Queue().empty()) {
    EXPECT_EQ(IdsOf(entrance.PreloadedMen()), IdsOf(record.PreviewInnerMans()));
  } else {
    EXPECT_TRUE(entrance.PreloadedMen().empty());
  }
}

TEST_F(BoardEventProcessesTest, AKeyFliesIntoItsLockAndBothGo) {
  Show(16);
  const auto [key, lock] = KeyAndLock();
  ASSERT_NE(key, nullptr);
  ASSERT_NE(lock, nullptr);
  const int lock_id = lock->GetContentId();
  // Looks the record up at every call, so it reads the model's present state rather than one
  // remembered from loading.
  const auto locked = [&] {
    return dynamic_cast<EscapeTileContent_NormalHole&>(*Data().MapData().FindContent(lock_id)).IsLocked();
  };
  ASSERT_TRUE(locked());
  // Stops on the very frame the model unlocks. The view's lock must still be there, since the key
  // has yet to fly.
  ASSERT_TRUE(PlayUntil([&] { return !locked(); }));
  EXPECT_NE(lock->LockView(), nullptr) << "the lock opens only once the key has arrived";
  Frames(3.0);
  EXPECT_EQ(key->KeyView(), nullptr);
  EXPECT_EQ(lock->LockView(), nullptr);
}

TEST_F(BoardEventProcessesTest, ATapOnALockedHolePulsesTheLockUntilItReadiesAndTheKeyLandsOnItsMark) {
  Show(16);
  const auto [key, lock] = KeyAndLock();
  ASSERT_NE(key, nullptr);
  ASSERT_NE(lock, nullptr);
  // Kept as a reference because LockView() turns null once the lock has opened, while the lock's
  // scale is still read after that.
  EscapeHoleLockMono& lock_view = *lock->LockView();
  EXPECT_EQ(lock_view._animator->CurrentState(), "Lock_Idle");
  // The prefab scale need not be 1, so the pulse is measured against the scale at rest.
  const platform::Vector3 lock_scale = lock_view.GetTransform().LocalScale();
  lock->PlayClickEff();
  // One step of the whole click duration brings the pulse to its widest, which must be more than
  // 5% over the resting scale. Half a second later it must be back.
  scene_.Step(EscapeHoleLockMono::kClickDuration);
  EXPECT_GT(lock_view.GetTransform().LocalScale().x, lock_scale.x * 1.05);
  EXPECT_NEAR(lock->GetTransform().LocalScale().x, 1.0, 1e-9) << "the hole itself stays still";
  Frames(0.5);
  EXPECT_NEAR(lock_view.GetTransform().LocalScale().x, lock_scale.x, 1e-9);

  // From here the test calls the view's stages itself, in the order ready, key flight, open,
  // without the rules.
  auto ready = lock->PlayPrepareUnlock(scene_.Tweens());
  EXPECT_EQ(lock_view._animator->CurrentState(), "Lock_OpenReady");
  EXPECT_FLOAT_EQ(ready->Remaining(), EscapeHoleLockMono::kPrepareUnlockSeconds);
  lock->PlayClickEff();
  scene_.Step(EscapeHoleLockMono::kClickDuration);
  EXPECT_NEAR(lock_view.GetTransform().LocalScale().x, lock_scale.x, 1e-9)
      << "a readied lock no longer pulses";

  EscapeHoleLockKeyMono& key_view = *key->KeyView();
  auto flight = key->PlayKeyMoveToLock(scene_.Tweens(), *lock);
  // The key becomes a child of the lock as soon as the flight starts, so its local position below
  // is measured in the lock's space.
  EXPECT_EQ(key_view.GetGameObject().Parent(), &lock_view.GetGameObject());
  EXPECT_NEAR(flight->Duration(), EscapeHoleLockKeyMono::kFlight, 1e-6);
  // Stops three frames short of landing to see the trail state, then runs six frames to pass the
  // end with some to spare.
  Frames(EscapeHoleLockKeyMono::kFlight - 3 * kFrame);
  EXPECT_EQ(key_view._animator->CurrentState(), "Key_Trail");
  Frames(6 * kFrame);
  const platform::Vector3 mark = lock_view._keyEnterPos->GetTransform().LocalPosition();
  const platform::Vector3 landed = key_view.GetTransform().LocalPosition();
  EXPECT_NEAR(landed.x, mark.x, 1e-6);
  EXPECT_NEAR(landed.y, mark.y, 1e-6);
  EXPECT_NEAR(landed.z, mark.z, 1e-6);
  EXPECT_NEAR(key_view.GetTransform().LocalScale().x, 0.0, 1e-9) << "the key hides once it is in";
  EXPECT_EQ(key->KeyView(), nullptr);

  auto open = lock->PlayUnlockByKey(scene_.Tweens());
  EXPECT_NEAR(open->Duration(), EscapeHoleLockMono::kUnlockSeconds, 1e-6);
  // The opening state is checked after a step, whereas the ready state above was already set when
  // its call returned.
  scene_.Step(kFrame);
  EXPECT_EQ(lock_view._animator->CurrentState(), "Lock_Open");
  Frames(EscapeHoleLockMono::kUnlockSeconds + kFrame);
  EXPECT_NEAR(lock_view.GetTransform().LocalScale().x, 0.0, 1e-9);
  EXPECT_EQ(lock->LockView(), nullptr);
}

TEST_F(BoardEventProcessesTest, ABarrierShowsItsStartingStateAndAnimatesEachToggle) {
  Show(7);
  ASSERT_FALSE(Views<EscapeUpDownBarrierMono>().empty());
  EscapeUpDownBarrierMono& barrier = *Views<EscapeUpDownBarrierMono>().front();
  const auto& record =
      dynamic_cast<const EscapeTileContent_Barrier&>(*Data().MapData().FindContent(barrier.GetContentId()));
  ASSERT_NE(barrier._roadBlockAnim, nullptr);
  // The test works from either starting state: a barrier that starts up must end at the down
  // height, and one that starts down at the up height.
  const bool up = record.IsUp();
  EXPECT_EQ(barrier._roadBlockAnim->CurrentState(), up ? "Roadblock_on_idle" : "Roadblock_off_idle");
  ASSERT_TRUE(PlayUntil([&] { return barrier.IsUp() != up; }));
  EXPECT_EQ(barrier._roadBlockAnim->CurrentState(), up ? "Roadblock_off" : "Roadblock_on");
  // PlayUntil returned on the frame of the toggle, so this is a height from the beginning of the
  // move, and it must differ a second later.
  const double height = barrier.MainShape()->Size().y;
  Frames(1.0);
  EXPECT_NE(barrier.MainShape()->Size().y, height);
  EXPECT_NEAR(barrier.MainShape()->Size().y,
              up ? EscapeUpDownBarrierMono::kDownHeight : EscapeUpDownBarrierMono::kUpHeight, 1e-6);
}

TEST_F(BoardEventProcessesTest, HiddenMenShowThemselvesOnceTheirGroupIsReached) {
  Show(4);
  // Ids are kept instead of views, as some of these men may have left the board before the check.
  std::vector<int> hidden;
  for (const EscapeManMono* man : Views<EscapeManMono>()) {
    if (man->IsHidden()) {
      hidden.push_back(man->GetContentId());
    }
  }
  ASSERT_FALSE(hidden.empty());
  // One revealed man is enough. A man whose record is gone does not count as revealed.
  const auto revealed = [&] {
    return std::any_of(hidden.begin(), hidden.end(), [&](int id) {
      const auto* man = dynamic_cast<const EscapeTileContent_Man*>(Data().MapData().FindContent(id));
      return man != nullptr && !man->IsHidden();
    });
  };
  ASSERT_TRUE(PlayUntil(revealed));
  Frames(0.5);
  for (const int id : hidden) {
    const auto* data = dynamic_cast<const EscapeTileContent_Man*>(Data().MapData().FindContent(id));
    const auto* view = dynamic_cast<const EscapeManMono*>(scene_.Map().FindContent(id));
    // Skips men who have left the map. For the rest the view must agree with the model both ways,
    // so a man still hidden in the model has to look hidden too.
    if (data != nullptr && view != nullptr && data->IsAttachedToMap()) {
      EXPECT_EQ(view->IsHidden(), data->IsHidden()) << "man " << id;
    }
  }
}

// The hole of this kind on the board at load, with its record's test.
EscapeNormalHoleMono* FindHole(EscapeMapMono& map, bool (EscapeTileContent_NormalHole::*kind)() const) {
  // The views come from the map passed in and the records from the global data manager, so both
  // must belong to the same level. The first match is returned, or null if there is none.
  for (const auto& [id, view] : map.ContendDict()) {
    auto* hole = dynamic_cast<EscapeNormalHoleMono*>(view);
    const auto* data = hole != nullptr ? dynamic_cast<const EscapeTileContent_NormalHole*>(
                                             EscapeDataManager::Instance()->MapData().FindContent(id))
                                       : nullptr;
    if (data != nullptr && (data->*kind)()) {
      return hole;
    }
  }
  return nullptr;
}

TEST_F(BoardEventProcessesTest, AnIceHoleThawsAsMenEnterHolesAndTakesTapsAgain) {
  ScenarioPlay play(scene_);
  ASSERT_EQ(play.LoadScenario("level_12_won"), "");
  EscapeNormalHoleMono* iced = FindHole(scene_.Map(), &EscapeTileContent_NormalHole::IsIceLimit);
  ASSERT_NE(iced, nullptr);
  EXPECT_FALSE(iced->ClickEnable());
  const int id = iced->GetContentId();
  bool thawed_and_open = false;
  // The watcher must be in place before PlaySteps. It looks for one frame in which the model is
  // thawed and the view takes taps. The data manager and the record are tested for null first, so
  // the view is not touched once they are gone.
  play.Watch([&] {
    const auto* data = EscapeDataManager::Instance() != nullptr
                           ? dynamic_cast<const EscapeTileContent_NormalHole*>(
                                 EscapeDataManager::Instance()->MapData().FindContent(id))
                           : nullptr;
    thawed_and_open = thawed_and_open || (data != nullptr && !data->IsIceLocked() && iced->ClickEnable());
  });
  ASSERT_EQ(play.PlaySteps(), "");
  EXPECT_TRUE(thawed_and_open);
}

TEST_F(BoardEventProcessesTest, ABombHoleShowsItsCountdownAsTheTapsGoBy) {
  ScenarioPlay play(scene_);
  ASSERT_EQ(play.LoadScenario("level_09_won"), "");
  EscapeNormalHoleMono* bomb = FindHole(scene_.Map(), &EscapeTileContent_NormalHole::IsBombLimit);
  ASSERT_NE(bomb, nullptr);
  ASSERT_NE(bomb->_hourGlassSkeleton, nullptr);
  ASSERT_NE(bomb->_bombText, nullptr);
  // Calls recorded while loading are counted here, so the check at the end sees only what the
  // hourglass played during the steps.
  const std::size_t calls = bomb->_hourGlassSkeleton->Calls().size();
  // Starts with the text at load and grows only when the text changes, so more than one entry
  // means the countdown moved.
  std::vector<std::string> shown{bomb->_bombText->Text()};
  play.Watch([&] {
    if (bomb->_bombText->Text() != shown.back()) {
      shown.push_back(bomb->_bombText->Text());
    }
  });
  // The countdown stands beside its hourglass, left of the digits, on a plate; the hole's empty ice count
  // shows neither icon nor plate.
  const auto part_of = [](const EscapeWorldLabel* label, const char* name) {
    // Climbs from the on-screen label to its parent group and finds the icon or plate there by
    // name. Any missing link gives null, which the assertions report.
    platform::Label* screen = label != nullptr ? label->ScreenLabel() : nullptr;
    const platform::Transform* group = screen != nullptr ? screen->GetTransform().Parent() : nullptr;
    return group != nullptr ? group->Owner().FindChild(name) : nullptr;
  };
  const auto icon_of = [&](const EscapeWorldLabel* label) { return part_of(label, "Icon"); };
  // Runs a frame before the label parts are looked at, so their visibility and positions are those
  // of a drawn board.
  scene_.Step();
  platform::GameObject* plate = part_of(bomb->_bombText, "Plate");
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->ActiveInHierarchy());
  EXPECT_EQ(plate->GetComponent<platform::Image>()->Sprite(), "Board/CountPlate");
  platform::GameObject* empty_plate = part_of(bomb->_iceText, "Plate");
  ASSERT_NE(empty_plate, nullptr);
  EXPECT_FALSE(empty_plate->ActiveInHierarchy());
  platform::GameObject* hourglass = icon_of(bomb->_bombText);
  ASSERT_NE(hourglass, nullptr);
  EXPECT_TRUE(hourglass->ActiveInHierarchy());
  const platform::Image* image = hourglass->GetComponent<platform::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Sprite(), "Board/Hourglass");
  // Screen x grows to the right, so the smaller value puts the hourglass left of the digits.
  EXPECT_LT(hourglass->GetTransform().Position().x,
            bomb->_bombText->ScreenLabel()->GetGameObject().GetTransform().Position().x);
  platform::GameObject* snowflake = icon_of(bomb->_iceText);
  ASSERT_NE(snowflake, nullptr);
  EXPECT_FALSE(snowflake->ActiveInHierarchy());
  ASSERT_EQ(play.PlaySteps(), "");
  EXPECT_GT(shown.size(), 1u) << "the bomb count never changed from " << shown.front();
  EXPECT_GT(bomb->_hourGlassSkeleton->Calls().size(), calls) << "the hourglass never played";
}

TEST_F(BoardEventProcessesTest, MultiManGroupsKeepTheirLightsUntilTheyComeBackAndTheEmptiedWoodGrows) {
  ScenarioPlay play(scene_);
  ASSERT_EQ(play.LoadScenario("level_11_won"), "");
  const std::size_t slots = Under<MultiLightMono>().size();
  ASSERT_GT(slots, 0u);
  // Weak handles, because a wood block may be destroyed during play. Such a handle then reads as
  // null and is passed over.
  std::vector<platform::WeakHandle<EscapeWoodMono>> woods;
  for (EscapeWoodMono* wood : Under<EscapeWoodMono>()) {
    if (wood->IsPressed()) {
      woods.emplace_back(wood);
    }
  }
  ASSERT_FALSE(woods.empty()) << "the man-wood blocks start pressed";
  const std::size_t men_at_start = Views<EscapeManMono>().size();
  // A man whose id is not in this set joined the board during play, which is how the watcher
  // recognises the dropped group.
  std::set<int> old_men;
  for (const EscapeManMono* man : Views<EscapeManMono>()) {
    old_men.insert(man->GetContentId());
  }
  bool lights_went = false;
  bool men_came = false;
  bool wood_grew = false;
  // Per new man: whether he was seen refusing taps in the air, and whether he accepted them on his cell.
  std::map<int, std::pair<bool, bool>> new_men;
  // From the frame the first new man is made: seconds since, and whether any light had started to go.
  std::vector<std::pair<double, bool>> drop_frames;
  play.Watch([&] {
    // Once the level is over its views may be on their way out, and missing lights or men would
    // then be misread as events.
    if (!Live()) {
      return;
    }
    lights_went = lights_went || Under<MultiLightMono>().size() < slots;
    men_came = men_came || Views<EscapeManMono>().size() > men_at_start;
    const std::vector<EscapeManMono*> men_now = Views<EscapeManMono>();
    // Sampling starts on the frame the first new man appears and goes on every frame after that,
    // even if the new men leave again.
    if (!drop_frames.empty() ||
        std::any_of(men_now.begin(), men_now.end(), [&old_men](const EscapeManMono* man) {
          return !old_men.contains(man->GetContentId());
        })) {
      const std::vector<MultiLightMono*> lights = Under<MultiLightMono>();
      // A light counts as going when its first loop effect is switched off. One that is already
      // destroyed is not in the list and does not count.
      const bool going = std::any_of(lights.begin(), lights.end(), [](const MultiLightMono* light) {
        return !light->_loopEffects.empty() && !light->_loopEffects.front()->GetGameObject().ActiveSelf();
      });
      // The first sample is at 0 s and each later one adds kFrame, so the times hold only while
      // the play steps one kFrame per watch call.
      drop_frames.emplace_back(drop_frames.empty() ? 0.0 : drop_frames.back().first + kFrame, going);
    }
    for (const EscapeManMono* man : Views<EscapeManMono>()) {
      if (!old_men.contains(man->GetContentId())) {
        // A new entry starts with both flags false. Both have to turn true at some time, in the
        // air and on the cell.
        auto& [refused, accepted] = new_men[man->GetContentId()];
        refused = refused || !man->ClickEnable();
        accepted = accepted || man->ClickEnable();
      }
    }
    wood_grew = wood_grew || std::any_of(woods.begin(), woods.end(), [](const auto& wood) {
                  return wood.Get() != nullptr && !wood.Get()->IsPressed();
                });
  });
  ASSERT_EQ(play.PlaySteps(), "");
  EXPECT_TRUE(lights_went) << "a group that came back took its lights away";
  EXPECT_TRUE(men_came) << "the group's men dropped onto the board";
  for (const auto& [id, seen] : new_men) {
    EXPECT_TRUE(seen.first) << "man " << id << " took taps while he dropped";
    EXPECT_TRUE(seen.second) << "man " << id << " never took taps after his drop";
  }
  EXPECT_TRUE(wood_grew) << "an emptied man-wood block grew";
  // The lights stay while the men wait above their cells and go as the drops start (0.3 s).
  const std::pair<double, bool> lights_going_at[] = {{0.0, false}, {0.27, false}, {0.33, true}, {0.8, true}};
  for (const auto& [at, going] : lights_going_at) {
    // Takes the first sample at or after the wanted time. The small allowance absorbs the rounding
    // that builds up from adding kFrame.
    const auto frame = std::find_if(drop_frames.begin(), drop_frames.end(),
                                    [at = at](const auto& sample) { return sample.first >= at - 1e-9; });
    ASSERT_NE(frame, drop_frames.end()) << at;
    EXPECT_EQ(frame->second, going) << "lights going " << at << " s after the group came back";
  }
}

TEST_F(BoardEventProcessesTest, AManBombGoesOffThrowingTheMenOnItsCellsAndTheLevelFails) {
  ScenarioPlay play(scene_);
  ASSERT_EQ(play.LoadScenario("level_18_man_bomb"), "");
  ASSERT_FALSE(Under<EscapeMapBufMono_ManBomb>().empty());
  EscapeMapBufMono_ManBomb& bomb = *Under<EscapeMapBufMono_ManBomb>().front();
  // The bomb may be gone after it explodes, so later looks go through this handle, and the start
  // count and plate state are read from the view now.
  const platform::WeakHandle<platform::GameObject> bomb_object = bomb.GetGameObject().Handle();
  const int start_count = bomb.NeedScore();
  const bool bomb_plate_intact = bomb._renderer != nullptr && bomb._renderer->GetGameObject().ActiveSelf();
  // The men standing on the bomb's cells at load, and where they stand.
  std::vector<std::pair<platform::WeakHandle<platform::GameObject>, platform::Vector3>> men;
  for (EscapeManMono* man : Views<EscapeManMono>()) {
    const auto& data =
        dynamic_cast<const EscapeTileContent_Man&>(*Data().MapData().FindContent(man->GetContentId()));
    // Picks men within 1.5 units of the bomb's centre along both floor axes. A man 1 unit off in x
    // and z is taken, one 2 units off is not. Men who came from an entrance are left out.
    if (std::abs(man->GetTransform().Position().x - bomb.GetTransform().Position().x) < 1.5 &&
        std::abs(man->GetTransform().Position().z - bomb.GetTransform().Position().z) < 1.5 &&
        !data.IsFromEntrance()) {
      men.emplace_back(man->GetGameObject().Handle(), man->GetTransform().Position());
    }
  }
  ASSERT_FALSE(men.empty());
  bool warned = false;
  bool blew = false;
  play.Watch([&] {
    if (platform::GameObject* object = bomb_object.Get()) {
      // Fetched from the live object on each frame, because the reference taken at load may no
      // longer be valid.
      const auto* view = object->GetComponent<EscapeMapBufMono_ManBomb>();
      warned = warned || view->IsWarning();
      blew = blew || (view->_root != nullptr && !view->_root->ActiveSelf());
    }
  });
  ASSERT_EQ(play.PlaySteps(), "");
  EXPECT_EQ(OutcomeOf(Data()), "failed ManBomb");
  // A count starting above the threshold has to pass through the warning on its way down. One that
  // starts at or below it shows the broken plate from the beginning.
  if (start_count > EscapeMapBufMono_ManBomb::kWarnCount) {
    EXPECT_TRUE(warned) << "the count turned red at three";
  } else {
    EXPECT_FALSE(bomb_plate_intact) << "a count of three or less shows the broken plate";
  }
  EXPECT_TRUE(blew) << "the bomb hid its plate as it went off";
  std::size_t thrown = 0;
  for (const auto& [handle, start] : men) {
    // Men already destroyed have no position left to compare, so the test needs at least one man
    // who still exists and stands elsewhere.
    if (const platform::GameObject* man = handle.Get()) {
      thrown += (man->GetTransform().Position() - start).Magnitude() > 1e-3 ? 1 : 0;
    }
  }
  EXPECT_GT(thrown, 0u) << "the men on the bomb's cells were thrown off them";
}

TEST_F(BoardEventProcessesTest, BuffViewsShowTheirCountsAndCountDown) {
  for (const int level : {6, 9, 18}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Show(level);
    const auto ice = Under<EscapeMapBufMono_Ice>();
    const auto bombs = Under<EscapeMapBufMono_ManBomb>();
    // Fails only when the level has neither kind of buff, as a level need not hold both.
    ASSERT_FALSE(ice.empty() && bombs.empty());
    std::vector<int> start;
    for (const auto* view : ice) {
      start.push_back(view->NeedScore());
      ASSERT_NE(view->_text, nullptr);
      EXPECT_EQ(view->_text->Text(), std::to_string(view->NeedScore()));
    }
    for (const auto* view : bombs) {
      start.push_back(view->NeedScore());
      EXPECT_GT(view->ColorId(), 0) << "the plate takes the colour of the man under it";
    }
    // Gathers the counts in the same order as start, ice first and then bombs. The vectors also
    // differ when a buff has disappeared, so one that is used up counts as progress.
    const auto counted_down = [&] {
      std::vector<int> now;
      for (const auto* view : Under<EscapeMapBufMono_Ice>()) {
        now.push_back(view->NeedScore());
      }
      for (const auto* view : Under<EscapeMapBufMono_ManBomb>()) {
        now.push_back(view->NeedScore());
      }
      return now != start;
    };
    EXPECT_TRUE(PlayUntil(counted_down));
  }
}

}  // namespace
}  // namespace escape::test
