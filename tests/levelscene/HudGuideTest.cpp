/*
 * Runs the tutorials and the idle hint of the in-level HUD and checks which cells accept a tap at
 * each step. The first two tests compare the scripted cells with the content of the shipped
 * levels, because the guided taps depend on that match. The others set the player level before
 * Play, move time on by hand, and read the guide managers, the overlay and the content views after
 * each tap. Tutorial completion is kept in DB, so a second Play in the same test sees it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "HudFixture.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "levelscene/hud/BoardClickLocks.h"
#include "levelscene/hud/GuideOverlay.h"
#include "levelscene/hud/HudPlacement.h"
#include "levelscene/hud/IdleClickGuideUI.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/PropUnlockUI.h"
#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/render/DrawListBuilder.h"
#include "playerdata/GameProcess.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileData.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape::test {
namespace {

// Goes from the cell to the id of the content covering it and then to that content's view. The
// view is used without a null check, so the cell must be covered by content.
bool ClickEnableAt(EscapeMapMono& map, TileCoord cell) {
  return map.FindContent(EscapeDataManager::Instance()->GetContentIdByCoord(cell))->ClickEnable();
}

// The sign of each cross product tells on which side of an edge the point lies; equal signs mean
// inside. Both sign patterns are accepted, so the winding order of the corners doesn't matter, and
// a point on an edge counts as inside. With corners (0,0), (4,0), (0,4), the point (1,1) gives 4,
// 8, 4 and is inside, while (5,5) gives 20, -24, 20 and is outside.
bool InTriangle(platform::Vector2 p, platform::Vector2 a, platform::Vector2 b, platform::Vector2 c) {
  const auto side = [](platform::Vector2 from, platform::Vector2 to, platform::Vector2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  const double ab = side(a, b, p);
  const double bc = side(b, c, p);
  const double ca = side(c, a, p);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Whether the frame's drawn meshes (the guide's dimming mask) cover the HUD position of the cell's content.
bool DimmedAt(const platform::Engine& engine, TileCoord cell) {
  const std::optional<platform::Vector3> position =
      HudPlacement::ContentUIPos(EscapeDataManager::Instance()->GetContentIdByCoord(cell));
  EXPECT_TRUE(position.has_value()) << cell.ToString();
  const platform::Vector2 point{position->x, position->y};
  for (const platform::DrawCommand& command : platform::DrawListBuilder::Build(engine, nullptr).commands) {
    if (const auto* mesh = std::get_if<platform::MeshDraw>(&command)) {
      // The corners form a flat list, three per triangle. Writing i + 2 < size skips an incomplete
      // tail and also avoids the unsigned wrap that size - 2 would have on an empty list. With 7
      // points, only i = 0 and i = 3 are tested.
      for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        if (InTriangle(point, mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2])) {
          return true;
        }
      }
    }
  }
  return false;
}

// The tutorials point at fixed cells: in the shipped level each step's freed cell and hand cell lie on one
// hole, and the two steps guide to two different holes.
TEST_F(HudTest, TheShippedTutorialLevelsHaveTheirGuidedHolesOnTheScriptedCells) {
  for (const LevelGuideManager::Script* script :
       {&Lv1GuideManager::GuideScript(), &Lv2GuideManager::GuideScript()}) {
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
      // Compares the content pointers, not just the types: two different holes on the two cells
      // would pass the type check but leave the hand pointing at the wrong one.
      EXPECT_EQ(freed, pointed) << step->Unlock.ToString() << " " << step->Hand.ToString();
      holes.push_back(freed->GetContentId());
    }
    EXPECT_NE(holes[0], holes[1]);
  }
}

// The prop tutorials run on the level their prop unlocks at: there the rainbow's cells lie on two holes and
// the carrier's on two man groups, with men over the whole freed column.
TEST_F(HudTest, TheShippedPropLevelsHaveTheGuidedContentOnTheScriptedCells) {
  const auto unlock_level = [](PropType prop) {
    const int* level = common_const::PropUnlockLevel.Find(static_cast<int>(prop));
    return level != nullptr ? *level : 0;
  };
  const auto content_at = [](TileCoord cell) {
    IEscapeTileContentData* content = nullptr;
    EXPECT_TRUE(EscapeDataManager::Instance()->HasMapContent(cell, content)) << cell.ToString();
    return content;
  };

  services_.player_level = unlock_level(PropType::Rainbow);
  Play(services_.player_level);
  std::vector<IEscapeTileContentData*> holes;
  for (const TileCoord cell : PropGuideManager::kRainbowHoles) {
    holes.push_back(content_at(cell));
    ASSERT_NE(holes.back(), nullptr);
    EXPECT_EQ(holes.back()->GetContentType(), MapElementType::NormalHole) << cell.ToString();
  }
  EXPECT_NE(holes[0], holes[1]);

  services_.player_level = unlock_level(PropType::UFO);
  Play(services_.player_level);
  // Both loops include their end cell, so the two constants are opposite corners of a block and
  // From must not exceed To on either axis, or nothing would be checked.
  for (int x = PropGuideManager::kUfoColumnFrom.X(); x <= PropGuideManager::kUfoColumnTo.X(); ++x) {
    for (int y = PropGuideManager::kUfoColumnFrom.Y(); y <= PropGuideManager::kUfoColumnTo.Y(); ++y) {
      const IEscapeTileContentData* man = content_at({x, y});
      ASSERT_NE(man, nullptr);
      EXPECT_EQ(man->GetContentType(), MapElementType::Man) << TileCoord(x, y).ToString();
    }
  }
  const auto& groups = PropGuideManager::kUfoGroups;
  // The static_cast makes no runtime check, so both group cells must hold men. Different colours
  // show that the two cells belong to different groups.
  EXPECT_NE(static_cast<const EscapeTileContent_Man*>(content_at(groups[0]))->ColorId(),
            static_cast<const EscapeTileContent_Man*>(content_at(groups[1]))->ColorId());
}

// Each prop's tutorial on its unlock level, from the unlock dialog's claim: the prop's button, then the use
// where shown (nothing for the extra seats); other props and unguided contents are refused meanwhile.
TEST_F(HudTest, EachPropTutorialRunsFromTheClaimToTheGuidedUse) {
  struct Case {
    PropType prop;
    // Empty when the prop's tutorial ends with its button and needs no tap on the board.
    std::optional<TileCoord> use_at;
    // A cell with content that the tutorial doesn't guide to: refused while the guide runs and,
    // for the props used on the board, tappable again afterwards.
    TileCoord refused;
  };
  for (const Case& c : {Case{PropType::StationPlus, std::nullopt, {0, 4}},
                        Case{PropType::Rainbow, PropGuideManager::kRainbowHoles[0], {0, 4}},
                        Case{PropType::UFO, PropGuideManager::kUfoGroups[0], {0, 8}}}) {
    SCOPED_TRACE(PropTypeName(c.prop));
    services_.player_level = *common_const::PropUnlockLevel.Find(static_cast<int>(c.prop));
    // One prop in the bag makes the button use it; with none, an unlocked button opens the buy
    // dialog instead.
    SetCount(c.prop, 1);
    Play(services_.player_level);
    Run(1);
    PropUnlockUI* dialog = PropUnlockUI::Create(c.prop);
    ASSERT_NE(dialog, nullptr);
    dialog->claimButton->ClickSelf();
    Run(1);
    const PropGuideManager& guide = *PropGuideManager::Instance();
    ASSERT_TRUE(guide.IsGuiding());
    EXPECT_EQ(guide.GuideStep(), 1);
    // Asks about a prop other than the guided one in every case: Rainbow while UFO is guided, UFO
    // otherwise.
    EXPECT_FALSE(guide.CanClickProp(c.prop == PropType::UFO ? PropType::Rainbow : PropType::UFO));
    EXPECT_FALSE(ClickEnableAt(scene_->Map(), c.refused));

    EscapeGameUI::Instance()->PropButton(c.prop)->_button->ClickSelf();
    Run(0.5);
    // The extra seats take effect from the button alone, so the guide is over after step 1 and the
    // checks of the board step don't apply.
    if (!c.use_at) {
      EXPECT_FALSE(guide.IsGuiding());
      continue;
    }
    EXPECT_EQ(guide.GuideStep(), 2);
    EXPECT_TRUE(ClickEnableAt(scene_->Map(), *c.use_at));
    EXPECT_FALSE(ClickEnableAt(scene_->Map(), c.refused));
    // The tap has to go through the pointer, because the guide ends on the real use of the prop
    // and not on the button click.
    TapCell(*c.use_at);
    Run(1);
    EXPECT_FALSE(guide.IsGuiding());
    EXPECT_TRUE(ClickEnableAt(scene_->Map(), c.refused));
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
  EXPECT_TRUE(overlay->IsShown(GuideLevel1UI::kDesc0Root));
  EXPECT_TRUE(overlay->IsShown(GuideOverlay::kHand));
  // The hand is the one skeleton under the guide root, so the size check guards the front() calls
  // that follow.
  const auto hands = Hud().GuideRoot->Owner().GetComponentsInChildren<platform::SkeletonAnimation>();
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hands.front()->CurrentAnimation(0), GuideOverlay::kHandAnimation);
  ASSERT_FALSE(hands.front()->Calls().empty());
  EXPECT_TRUE(hands.front()->Calls().back().loop);
  EXPECT_TRUE(ClickEnableAt(scene_->Map(), {1, 1}));
  EXPECT_FALSE(ClickEnableAt(scene_->Map(), {5, 2}));
  // The screen is dimmed but for the guided hole.
  EXPECT_TRUE(overlay->IsShown(GuideOverlay::kMask));
  EXPECT_FALSE(DimmedAt(scene_->Engine(), {1, 1}));
  EXPECT_TRUE(DimmedAt(scene_->Engine(), {5, 2}));

  // The settings button does nothing during the tutorial.
  Hud().settingButton->ClickSelf();
  EXPECT_EQ(services_.settings_opened, 0);

  // The wrong cell is tapped first: {5, 2} is the second step's cell, and accepting it now would
  // let the player skip step 1.
  TapCell({5, 2});
  EXPECT_EQ(guide->CurStep(), 1);
  TapCell({1, 1});
  EXPECT_EQ(guide->CurStep(), 2);
  EXPECT_TRUE(overlay->IsShown(GuideLevel1UI::kDesc1Root));
  // The two cells swap roles in step 2, both for taps and for the dimming, so neither the lock nor
  // the mask of step 1 may linger.
  EXPECT_FALSE(ClickEnableAt(scene_->Map(), {1, 1}));
  EXPECT_TRUE(ClickEnableAt(scene_->Map(), {5, 2}));
  EXPECT_TRUE(DimmedAt(scene_->Engine(), {1, 1}));
  EXPECT_FALSE(DimmedAt(scene_->Engine(), {5, 2}));
  TapCell({5, 2});
  EXPECT_FALSE(overlay->IsShown(GuideOverlay::kMask));
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(1));
  EXPECT_TRUE(DB::GameProcess().NewGuideEnd());
  // The same click that was ignored above now gets through, which shows that the end of the
  // tutorial releases the button.
  Hud().settingButton->ClickSelf();
  EXPECT_EQ(services_.settings_opened, 1);

  // Replayed after it was done: no tutorial.
  Play(1);
  Run(0.3);
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(1));
}

TEST_F(HudTest, ATutorialWhoseGuidedCellIsEmptyStopsAndFreesTheBoard) {
  // Must exist before the guide looks for its content, or the error logged at that moment would be
  // missed.
  platform::ScopedLogCapture log;
  services_.player_level = 1;
  Play(1);
  // The board loses the first step's content before the step shows.
  const TileCoord freed = Lv1GuideManager::GuideScript().First.Unlock;
  EscapeDataManager::Instance()->MapData().TileDict().TryGetValue(freed)->RemoveContent();
  Run(0.3);
  // Without content there is no cell the player could tap to go on, so the guide has to stop and
  // release its locks; otherwise the board would stay blocked. The completion flag stays unset
  // because the steps were never done.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "nothing to guide to at " + freed.ToString()));
  EXPECT_FALSE(LevelGuideManager::IsGuideRunning(1));
  EXPECT_TRUE(ClickEnableAt(scene_->Map(), Lv1GuideManager::GuideScript().Second.Unlock));
  EXPECT_FALSE(LevelGuideManager::Instance(1)->Overlay()->IsShown(GuideOverlay::kHand));
  EXPECT_FALSE(DB::GameProcess().NewGuideEnd()) << "the player never had the tutorial";
}

TEST_F(HudTest, TheSecondLevelsTutorialStartsAfreshOnARestart) {
  services_.player_level = 2;
  Play(2);
  Run(0.3);
  TapCell({1, 0});
  ASSERT_EQ(LevelGuideManager::Instance(2)->CurStep(), 2);
  // Restarts in the middle of step 2. The guide must return to step 1, so the tap on {0, 8}, the
  // cell of step 2, is refused until {1, 0} has been tapped again.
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
  // Play has already run 0.1 s, so even if the delay counts from there, 0.4 s of it are left at
  // the first check. The next second carries the clock past the delay.
  Run(EscapeMan_idlehint_const::IdleHintTime - 0.5);
  EXPECT_FALSE(hint->IsHandShown());
  Run(1.0);
  EXPECT_TRUE(hint->IsHandShown());
  EXPECT_TRUE(IdleClickGuideManager::Instance()->IsShowing());

  int hole_id = -1;
  // Asks the manager for a hole that can be tapped at this moment, so the tap counts as useful. It
  // hides the hand and starts a new wait, which IsPending reports.
  ASSERT_TRUE(IdleClickGuideManager::Instance()->FindClickEnableHole(hole_id));
  TapWorld(scene_->Map().FindContent(hole_id)->GetTransform().Position());
  EXPECT_FALSE(hint->IsHandShown());
  EXPECT_TRUE(IdleClickGuideManager::Instance()->IsPending());
}

TEST_F(HudTest, AnIdleHintWhoseHoleViewRefusesTapsDoesNotCountAsShowing) {
  services_.player_level = 3;
  Play(3);
  // Locks the board before the delay runs out, so the hint comes due while the hole's view refuses
  // taps. IsShowing must then follow the hand that is really visible, not the fact that the delay
  // has passed.
  BoardClickLocks::LockAll("test");
  Run(EscapeMan_idlehint_const::IdleHintTime + 0.5);
  EXPECT_FALSE(Hud().IdleClickGuide()->IsHandShown());
  EXPECT_FALSE(IdleClickGuideManager::Instance()->IsShowing());
}

TEST_F(HudTest, TheIdleHintsChoiceFollowsItsSeedAndStaysOffAboveItsLastLevel) {
  services_.player_level = 3;
  Play(3);
  std::vector<int> first;
  std::vector<int> second;
  for (std::vector<int>* picks : {&first, &second}) {
    // Creating the manager again with seed 42 restarts its sequence of choices. Six picks are
    // compared because a single equal pick could be chance. The board from Play must be present,
    // since the holes are looked up there.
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
