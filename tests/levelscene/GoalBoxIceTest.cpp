/*
 * Checks the ice on a goal box: its mesh, its count and its removal. The fixture loads a level
 * into a scene and finds the iced box, and the tests then call that box directly and read the
 * result off its ice view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/views/EscapeBoxIceMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeGoalItemData.h"

namespace escape::test {
namespace {

// The shipped sixth level starts with one iced box.
class GoalBoxIceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(6));
    scene_.Step();
    EscapeGoalMono& goal = *scene_.Controller().World()->Goal;
    // GetGroup gives null past the last lane, which ends the loop. A box without ice leaves box_
    // as it was, and if none has ice the assertion below keeps the test body from running.
    for (int lane = 0; goal.GetGroup(lane) != nullptr; ++lane) {
      for (EscapeGoalItemMono* item : goal.GetGroup(lane)->Items()) {
        box_ = item->Data().IceRemainLockNum() > 0 ? item : box_;
      }
    }
    ASSERT_NE(box_, nullptr);
  }

  LevelSceneFixture scene_;
  EscapeGoalItemMono* box_ = nullptr;
};

TEST_F(GoalBoxIceTest, TheIcedBoxShowsItsIceAndCountAndHidesItsOwnLabel) {
  EscapeBoxIceMono* ice = box_->IceView();
  ASSERT_NE(ice, nullptr);
  EXPECT_TRUE(ice->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(ice->CurrentMesh(), "a");
  EXPECT_EQ(ice->_text->Text(), std::to_string(box_->Data().IceRemainLockNum()));
  // The label stays off even when asked to show, since the ice carries the count.
  EXPECT_FALSE(box_->UpdateTextNumberActiveState(true));
}

TEST_F(GoalBoxIceTest, TheIceCracksOnceAQuarterIsGoneAndBreaksAtNone) {
  box_->InitializeIce(8);
  EscapeBoxIceMono& ice = *box_->IceView();
  struct Step {
    int Count;
    const char* Mesh;
  };
  // A quarter of 8 is 2, so 7 left keeps mesh "a" and 6 left is the first count to show "b".
  const std::vector<Step> steps = {{7, "a"}, {6, "b"}, {3, "b"}, {1, "b"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Count);
    box_->PlayIceScoreUpdate(step.Count);
    EXPECT_EQ(ice.CurrentMesh(), step.Mesh);
    EXPECT_EQ(ice._meshB->ActiveSelf(), std::string(step.Mesh) == "b");
    EXPECT_EQ(ice._text->Text(), std::to_string(step.Count));
  }
  box_->PlayIceUnlock();
  EXPECT_EQ(box_->IceView(), nullptr);
  // The view pointer is cleared at once, but the ice object needs a step to leave the hierarchy.
  scene_.Step();
  EXPECT_TRUE(box_->_icePos->GetComponentsInChildren<EscapeBoxIceMono>(true).empty()) << "the ice is gone";
  EXPECT_EQ(box_->UpdateTextNumberActiveState(true), box_->LayoutIndex() == 0);
}

}  // namespace
}  // namespace escape::test
