#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "levelscene/hud/GuideOverlay.h"
#include "levelscene/hud/IdleClickGuideUI.h"
#include "levelscene/views/EscapeMapMono.h"
#include "playerdata/GameProcess.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape::test {
namespace {

bool ClickEnableAt(EscapeMapMono& map, TileCoord cell) {
  return map.FindContent(EscapeDataManager::Instance()->GetContentIdByCoord(cell))->ClickEnable();
}

// The tutorials point at fixed cells: in the shipped level each step's freed cell and hand cell lie on one
// hole, and the two steps guide to two different holes.
TEST_F(HudTest, TheShippedTutorialLevelsHaveTheirGuidedHolesOnTheScriptedCells) {
  for (const LevelGuideManager::Script* script :
       {&LevelGuideManager::Level1(), &LevelGuideManager::Level2()}) {
    SCOPED_TRACE(script->Level);
    services_.player_level = script->Level;
    Play(script->Level);
    const EscapeDataManager& data = *EscapeDataManager::Instance();
    std::vector<int> holes;
    for (const LevelGuideManager::Step* step : {&script->First, &script->Second}) {
      IEscapeTileContentData* freed = nullptr;
      IEscapeTileContentData* pointed = nullptr;
      ASSERT_TRUE(data.HasMapContent(step->Unlock, freed)) << step->Unlock.ToString();
      ASSERT_TRUE(data.HasMapContent(step->Hand, pointed)) << step->Hand.ToString();
      EXPECT_EQ(freed->GetContentType(), MapElementType::NormalHole) << step->Unlock.ToString();
      EXPECT_EQ(freed, pointed) << step->Unlock.ToString() << " " << step->Hand.ToString();
      holes.push_back(freed->GetContentId());
    }
    EXPECT_NE(holes[0], holes[1]);
  }
}

TEST_F(HudTest, TheFirstLevelsTutorialTakesTwoGuidedTapsAndRefusesOthers) {
  services_.player_level = 1;
  Play(1);
  Run(0.3);
  const LevelGuideManager* guide = LevelGuideManager::Instance(1);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(LevelGuideManager::IsGuideRunning(1));
  EXPECT_EQ(guide->CurStep(), 1);
  const GuideOverlay* overlay = guide->Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsShown("Desc0"));
  EXPECT_TRUE(overlay->IsShown(GuideOverlay::kHand));
  EXPECT_TRUE(ClickEnableAt(scene_->Map(), {1, 1}));
  EXPECT_FALSE(ClickEnableAt(scene_->Map(), {5, 2}));

  // The settings button does nothing during the tutorial.
  Hud().settingButton->ClickSelf();
  EXPECT_EQ(services_.settings_opened, 0);

  TapCell({5, 2});
  EXPECT_EQ(guide->CurStep(), 1);
  TapCell({1, 1});
  EXPECT_EQ(guide->CurStep(), 2);
  EXPECT_TRUE(overlay->IsShown("Desc1"));
  EXPECT_FALSE(ClickEnableAt(scene_->Map(), {1, 1}));
  EXPECT_TRUE(ClickEnableAt(scene_->Map(), {5, 2}));
  TapCell({5, 2});
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(1));
  EXPECT_TRUE(DB::GameProcess().NewGuideEnd());
  Hud().settingButton->ClickSelf();
  EXPECT_EQ(services_.settings_opened, 1);

  // Replayed after it was done: no tutorial.
  Play(1);
  Run(0.3);
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(1));
}

TEST_F(HudTest, TheSecondLevelsTutorialStartsAfreshOnARestart) {
  services_.player_level = 2;
  Play(2);
  Run(0.3);
  TapCell({1, 0});
  ASSERT_EQ(LevelGuideManager::Instance(2)->CurStep(), 2);
  Play(2);
  Run(0.3);
  ASSERT_TRUE(LevelGuideManager::IsGuideRunning(2));
  EXPECT_EQ(LevelGuideManager::Instance(2)->CurStep(), 1);
  TapCell({0, 8});
  EXPECT_EQ(LevelGuideManager::Instance(2)->CurStep(), 1);
  TapCell({1, 0});
  TapCell({0, 8});
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(2));
  EXPECT_TRUE(DB::GameProcess().NewGuideEnd_level2());
}

TEST_F(HudTest, TheIdleHintAppearsAfterItsDelayAndGoesOnAUsefulTap) {
  services_.player_level = 3;
  Play(3);
  IdleClickGuideUI* hint = Hud().IdleClickGuide();
  ASSERT_NE(hint, nullptr);
  Run(EscapeMan_idlehint_const::IdleHintTime - 0.5);
  EXPECT_FALSE(hint->IsHandShown());
  Run(1.0);
  EXPECT_TRUE(hint->IsHandShown());
  EXPECT_TRUE(IdleClickGuideManager::Instance()->IsShowing());

  int hole_id = -1;
  ASSERT_TRUE(IdleClickGuideManager::Instance()->FindClickEnableHole(hole_id));
  TapWorld(scene_->Map().FindContent(hole_id)->GetTransform().Position());
  EXPECT_FALSE(hint->IsHandShown());
  EXPECT_TRUE(IdleClickGuideManager::Instance()->IsPending());
}

TEST_F(HudTest, TheIdleHintsChoiceFollowsItsSeedAndStaysOffAboveItsLastLevel) {
  services_.player_level = 3;
  Play(3);
  std::vector<int> first;
  std::vector<int> second;
  for (std::vector<int>* picks : {&first, &second}) {
    IdleClickGuideManager& manager = IdleClickGuideManager::Create(3, 42);
    for (int i = 0; i < 6; ++i) {
      int id = -1;
      ASSERT_TRUE(manager.FindClickEnableHole(id));
      picks->push_back(id);
    }
  }
  EXPECT_EQ(first, second);

  IdleClickGuideManager& late =
      IdleClickGuideManager::Create(EscapeMan_idlehint_const::IdleHintMaxLevel + 1, 1);
  EXPECT_FALSE(late.IsFunctionOpen());
  late.UnForbidden();
  EXPECT_FALSE(late.IsPending());
  late.TryScheduleHint();
  EXPECT_FALSE(late.IsPending());
}

}  // namespace
}  // namespace escape::test
