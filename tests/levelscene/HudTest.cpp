#include <gtest/gtest.h>

#include "HudFixture.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/ui/LayerController.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/PropBuyUI.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape::test {
namespace {

TEST_F(HudTest, ShowsTheLevelNumberBadgeAndThreePropButtons) {
  Play(3);
  const EscapeGameUI* hud_pointer = EscapeGameUI::Instance();
  ASSERT_NE(hud_pointer, nullptr);
  const EscapeGameUI& hud = *hud_pointer;
  ASSERT_EQ(hud.LevelInfoTexts.size(), 1u);
  EXPECT_EQ(hud.LevelInfoTexts[0]->Text(), "Level 3");
  ASSERT_EQ(hud.LevelInfos.size(), 3u);
  EXPECT_TRUE(hud.LevelInfos[2]->ActiveSelf());
  EXPECT_FALSE(hud.LevelInfos[0]->ActiveSelf());
  ASSERT_EQ(hud.propIcons.size(), 3u);
  EXPECT_EQ(hud.propIcons[0]->GetPropType(), PropType::StationPlus);
  EXPECT_EQ(hud.propIcons[1]->GetPropType(), PropType::Rainbow);
  EXPECT_EQ(hud.propIcons[2]->GetPropType(), PropType::UFO);
  EXPECT_EQ(scene_->Controller().InputControl() != nullptr, true);
}

}  // namespace
}  // namespace escape::test
