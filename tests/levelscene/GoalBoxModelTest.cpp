/*
 * Checks the lid, pack and ribbon animations of goal boxes and the count label with its shadow. A
 * test takes a front box from a loaded level, starts an animation and hands Expect a table of
 * times and looks, which steps the scene and compares the box at each row. Times depend on the
 * box's own time scale, read from its animator, so the tables are written as formulas. The done_
 * flag is set by the callbacks the tests pass in and is part of the compared look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/GoalBoxModel.h"
#include "levelscene/views/ShadowTextChild.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "puzzle/model/EscapeGoalItemData.h"

namespace escape::test {
namespace {

// What a goal box model shows at one moment.
struct BoxLook {
  // The animator's current state, empty until a first clip has been played.
  std::string State;
  bool LidShut = false;
  bool Done = false;
  bool Packing = false;
  bool LinkFullEnded = false;
  bool Ribbon = true;
  bool operator==(const BoxLook&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failed comparison, so
// it must stay in the namespace of BoxLook.
void PrintTo(const BoxLook& look, std::ostream* out) {
  *out << "{" << look.State << (look.LidShut ? " shut" : " open") << (look.Done ? " done" : "")
       << (look.Packing ? " packing" : "") << (look.LinkFullEnded ? " link-full-ended" : "")
       << (look.Ribbon ? " ribbon" : "") << "}";
}

// Seconds count from the call of Expect, not from the start of the animation.
struct LookAt {
  double Seconds;
  BoxLook Look;
};

// Goal boxes of the shipped levels, their models driven by hand at the fixed step.
class GoalBoxModelTest : public ::testing::Test {
 protected:
  // The front box of the first lane whose front box is linked (or not).
  GoalBoxModel& FrontBox(int level, bool linked) {
    // An EXPECT is used because ASSERT macros need a function that returns void, and this one
    // returns a reference.
    EXPECT_TRUE(scene_.Preview().ShowSampleLevel(level));
    scene_.Step();
    EscapeGoalMono& goal = *scene_.Controller().World()->Goal;
    for (int lane = 0; goal.GetGroup(lane) != nullptr; ++lane) {
      EscapeGoalItemMono* front = goal.GetGroup(lane)->Items().front();
      if (front->Data().HasLinks() == linked && front->_goalBoxModel != nullptr) {
        return *front->_goalBoxModel;
      }
    }
    // The failure is recorded first; some box must still be returned, so the first lane's front
    // box stands in.
    ADD_FAILURE() << "level " << level << " has no such box";
    return *goal.GetGroup(0)->Items().front()->_goalBoxModel;
  }
  BoxLook Look(const GoalBoxModel& box) const {
    return {box._boxAnimator->CurrentState(), box.IsLidShut(),    done_, box._packCompanionEff->ActiveSelf(),
            box.IsLinkedFullCloseAnimEnd(),   box.IsRibbonShown()};
  }
  // Steps from now through the table, comparing at each row's time.
  void Expect(const GoalBoxModel& box, const std::vector<LookAt>& table) {
    double now = 0;
    for (const LookAt& row : table) {
      // The half frame of slack keeps rounding in the summed time from adding or dropping a step.
      // Time never runs back, so rows must be in rising order; a row at 0 is compared before any
      // step.
      while (now + kFrame / 2 < row.Seconds) {
        scene_.Step(kFrame);
        now += kFrame;
      }
      EXPECT_EQ(Look(box), row.Look) << "at " << row.Seconds << " s";
    }
  }
  // The box's animation time scale, read off the speed of its animator.
  static double TimeScale(const GoalBoxModel& box) { return 1 / box._boxAnimator->Speed(); }

  LevelSceneFixture scene_;
  bool done_ = false;
};

TEST_F(GoalBoxModelTest, AnOpeningBoxShowsItsInsideAndIdlesOpenAfterThreeTenthsOfItsTimeScale) {
  GoalBoxModel& box = FrontBox(1, false);
  EXPECT_EQ(Look(box), (BoxLook{"", true, false, false, false, true}));
  box.OpenBox([this] { done_ = true; });
  const double t = TimeScale(box);
  // The rows 0.03 s either side bracket the change: with a time scale of 1 the box is still
  // opening at 0.27 s and idles open at 0.33 s.
  Expect(box, {{0, {"Goal_Box_open", false, false, false, false, true}},
               {0.3 * t - 0.03, {"Goal_Box_open", false, false, false, false, true}},
               {0.3 * t + 0.03, {"Goal_Box_open_idle", false, true, false, false, true}}});
  done_ = false;
  box.OpenBox([this] { done_ = true; });
  // No step is taken after the second call, so the callback must have run inside OpenBox itself.
  EXPECT_TRUE(done_) << "an open box completes at once";
}

TEST_F(GoalBoxModelTest, AClosingBoxShutsItsLidWhenTheCloseClipEnds) {
  GoalBoxModel& box = FrontBox(1, false);
  box.OpenBox({});
  scene_.Step(0.5);
  box.CloseBox(false, [this] { done_ = true; });
  const double t = TimeScale(box);
  // The lid counts as shut only once the clip has ended. At a time scale of 1 it is still open at
  // 0.53 s and shut at 0.59 s.
  Expect(box, {{0, {"Goal_Box_close", false, false, false, false, true}},
               {0.56 * t - 0.03, {"Goal_Box_close", false, false, false, false, true}},
               {0.56 * t + 0.03, {"Goal_Box_close_idle", true, true, false, false, true}}});
  EXPECT_FALSE(box.IsBoxOpen());
}

TEST_F(GoalBoxModelTest, ABoxClosedBeforeItsOpeningEndsStaysShut) {
  GoalBoxModel& box = FrontBox(1, false);
  box.OpenBox([this] { done_ = true; });
  // The opening is cut off after 0.1 s. The table's clock starts at the close, so the opening's
  // end is due at 0.3 * t - 0.1, or 0.2 s for a time scale of 1.
  scene_.Step(0.1);
  box.CloseBox(false, {});
  const double t = TimeScale(box);
  // The opening's end still calls back, but leaves the closing lid alone.
  Expect(box, {{0.3 * t - 0.1 + 0.03, {"Goal_Box_close", false, true, false, false, true}},
               {0.56 * t + 0.03, {"Goal_Box_close", true, true, false, false, true}}});
}

TEST_F(GoalBoxModelTest, AFullLinkedBoxPacksAfterItsCloseAndEndsItsLinkFullCloseLater) {
  GoalBoxModel& box = FrontBox(12, true);
  box.OpenBox({});
  scene_.Step(0.5);
  box.CloseBox(true, [this] { done_ = true; });
  const double t = TimeScale(box);
  const double pack = 0.56 * t;
  // At a time scale of 1 the lid shuts and packing starts at 0.56 s, the link's full close ends at
  // 1.36 s and the callback comes at 1.86 s, after the packing and not at the shut lid. The 0.8 s
  // is not scaled, while the close is multiplied by t and the pack clip divided by it.
  Expect(box, {{pack - 0.03, {"Goal_Box_close", false, false, false, false, true}},
               {pack + 0.03, {"Goal_Box_pack", true, false, true, false, true}},
               {pack + 0.8 - 0.03, {"Goal_Box_pack", true, false, true, false, true}},
               {pack + 0.8 + 0.03, {"Goal_Box_pack", true, false, true, true, true}},
               {pack + 1.3 / t + 0.03, {"Goal_Box_close_idle", true, true, true, true, true}}});
}

TEST_F(GoalBoxModelTest, TheRibbonComesOffFiftyMillisecondsAfterItIsAskedTo) {
  GoalBoxModel& box = FrontBox(1, false);
  box.PlayRibbonRemove(true);
  // The two rows lie either side of 0.05 s. The ribbon goes in the same moment as the remove state
  // starts, and the lid stays shut throughout.
  Expect(box, {{0.03, {"", true, false, false, false, true}},
               {0.07, {"Goal_Box_remove", true, false, false, false, false}}});
}

TEST_F(GoalBoxModelTest, TheCountsShadowMirrorsTheCountThroughACollectAndLetsGoWhenDestroyed) {
  GoalBoxModel& model = FrontBox(1, false);
  // The count label belongs to the item view on the model's parent object, not to the model.
  platform::GameObject* box_object = model.GetGameObject().Parent();
  ASSERT_NE(box_object, nullptr);
  EscapeGoalItemMono* box_view = box_object->GetComponent<EscapeGoalItemMono>();
  ASSERT_TRUE(box_view != nullptr && box_view->_text != nullptr);
  EscapeGoalItemMono& box = *box_view;
  EscapeWorldLabel& count = *box._text;
  ShadowTextChild* shadow = count.GetGameObject().GetComponentInChildren<ShadowTextChild>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->Parent(), &count);
  const EscapeWorldLabel* shadow_label_found = shadow->GetGameObject().GetComponent<EscapeWorldLabel>();
  ASSERT_NE(shadow_label_found, nullptr);
  const EscapeWorldLabel& shadow_label = *shadow_label_found;
  EXPECT_LT(shadow_label.SortingOrder(), count.SortingOrder()) << "the shadow draws under the count";
  const int start = box.UiCount();
  box.PlayStationToGoalCollect(0.4f, 1);
  struct Shown {
    double Seconds;
    int Count;
  };
  double now = 0;
  // The count drops between 0.17 s and 0.23 s, around the middle of the 0.4 s collect, and by just
  // one: it is the same at 0.45 s, after the end. The shadow must match at each of these times.
  for (const Shown& row :
       {Shown{0.0, start}, Shown{0.17, start}, Shown{0.23, start - 1}, Shown{0.45, start - 1}}) {
    for (; now + kFrame / 2 < row.Seconds; now += kFrame) {
      scene_.Step(kFrame);
    }
    EXPECT_EQ(count.Text(), std::to_string(row.Count)) << row.Seconds;
    EXPECT_EQ(shadow_label.Text(), count.Text()) << row.Seconds;
  }
  // The step lets the destruction take effect. Setting the text then shows that the count no
  // longer reaches for the shadow that used to follow it.
  shadow->GetGameObject().Destroy();
  scene_.Step();
  count.SetText("7");
  EXPECT_EQ(count.Text(), "7");
}

}  // namespace
}  // namespace escape::test
