/*
 * Plays two sample levels straight on the model, without rule services, to see how the ice and
 * man-bomb buffs react. LoadLevel must come first, since it fills the pointers that the helpers
 * use. A move is then made in steps: Query finds the men a hole can reach, Depart starts their
 * escape and announces the tap, and Arrive completes it for one man. The buffs are attached to the
 * hole listeners and follow these steps from there.
 */
#include <gtest/gtest.h>

#include "PuzzleFixtures.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/ManGroupEx.h"
#include "puzzle/search/EscapeManSearchAlg.h"

namespace escape {
namespace {

using Option = EscapeManSearchAlg::QueryExtraOption;

// A shipped level played through the level model: the buff behaviours hear its hole announcements.
class SampleLevelBuffTest : public ::testing::Test {
 protected:
  void LoadLevel(const std::string& number) {
    auto source = testing::LevelSource();
    const std::string prefix = "Levels/Level_" + number + "_";
    auto result =
        EscapeLevelDocumentLoader::Load(source, {prefix + "Map", prefix + "Goal", prefix + "Station"});
    ASSERT_TRUE(result.Documents.has_value()) << result.Error;
    model_ = &EscapeDataManager::Create();
    model_->Load(result.Documents->Map, result.Documents->Station, result.Documents->Goal, {});
    bufs_ = &EscapeBufManager::Create(model_->MapData(), model_->Listener().HoleListeners, nullptr);
    bufs_->Load(result.Documents->Map);
    bufs_->EnterGame();
    search_ = std::make_unique<EscapeManSearchAlg>(model_->MapData());
  }
  // The bomb test also calls this between its cases, so at the end of that test both Destroy calls
  // run with nothing left to destroy.
  void TearDown() override {
    EscapeBufManager::Destroy();
    EscapeDataManager::Destroy();
  }

  // n is the hole's place in the list of holes, from 0; at() throws when the level has fewer.
  EscapeTileContent_NormalHole& Hole(std::size_t n) const {
    return static_cast<EscapeTileContent_NormalHole&>(
        *model_->GetAllContentByType(MapElementType::NormalHole).at(n));
  }
  // Searches from the hole's own tiles for men of its colour. It only reads the board, so it can
  // be repeated to see what has become reachable.
  std::vector<ManGroup> Query(std::size_t hole) {
    return search_->QueryEscapes({Hole(hole).ColorId()}, Hole(hole).Covers(), 32, true, Option::None);
  }
  // A plain tap: the men leave their tiles for the hole, which announces the tap; returns their ids.
  std::vector<int> Depart(std::size_t hole, const std::vector<ManGroup>& groups) {
    const int hole_id = Hole(hole).GetContentId();
    ++action_id_;
    std::vector<int> ids;
    // All ids are read before the first man departs, because they are looked up by tile and a
    // departing man leaves his tile.
    for (const ManGroup& group : groups) {
      for (const TileCoord& coord : group.ManList) {
        ids.push_back(model_->GetContentIdByCoord(coord));
      }
    }
    for (const int id : ids) {
      model_->SetManCollectByHoleStart(id, hole_id, action_id_);
      model_->SetHoleCollectManStart(hole_id, id, action_id_);
    }
    // Announced once for the whole tap, after all its men have left, so a listener finds their
    // tiles already empty.
    model_->NotifyHoleClicked(hole_id, std::nullopt);
    return ids;
  }
  // Uses the action id of the latest Depart, so the arrivals of one tap have to be played before
  // the next tap.
  void Arrive(std::size_t hole, int man_id) {
    model_->SetHoleCollectManEnd(Hole(hole).GetContentId(), man_id, action_id_, false);
    model_->SetManCollectByHoleEnd(man_id, Hole(hole).GetContentId(), action_id_);
  }

  EscapeDataManager* model_ = nullptr;
  EscapeBufManager* bufs_ = nullptr;
  std::unique_ptr<EscapeManSearchAlg> search_;
  int action_id_ = 0;
};

TEST_F(SampleLevelBuffTest, IceOverTheSecondColourMeltsAfterFourArrivals) {
  LoadLevel("006");
  EXPECT_TRUE(Query(1).empty());
  const auto first = Query(0);
  ASSERT_EQ(ManGroupEx::TotalCount(first), 8);
  const std::vector<int> ids = Depart(0, first);
  // All eight men have departed, but only arrivals count: after three the second colour is still
  // out of reach, and the fourth frees its eight men.
  for (int i = 0; i < 3; ++i) {
    Arrive(0, ids[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(Query(1).empty());
  Arrive(0, ids[3]);
  EXPECT_EQ(ManGroupEx::TotalCount(Query(1)), 8);
}

TEST_F(SampleLevelBuffTest, ManBombUnderTheFirstColour) {
  struct Case {
    bool take_block_at_third_tap;
    bool man_left_under_bomb;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    LoadLevel("009");
    // Only the tap is announced and nobody moves, so the bomb's count advances while the board
    // stays as it was.
    model_->NotifyHoleClicked(Hole(1).GetContentId(), std::nullopt);
    model_->NotifyHoleClicked(Hole(1).GetContentId(), std::nullopt);
    EXPECT_TRUE(bufs_->ManBomb().GetNeedRemoveCoords().empty());
    // The third tap sets the bomb off in both cases. Either hole 1 is tapped and the men stay
    // under it, or hole 0 takes its block away with that very tap.
    if (c.take_block_at_third_tap) {
      Depart(0, Query(0));
    } else {
      model_->NotifyHoleClicked(Hole(1).GetContentId(), std::nullopt);
    }
    const auto coords = bufs_->ManBomb().GetNeedRemoveCoords();
    // The eight tiles are reported whether men still stand on them or not; only the search for men
    // below tells the two cases apart.
    EXPECT_EQ(coords.size(), 8u);
    bool man_found = false;
    for (const TileCoord& coord : coords) {
      IEscapeTileContentData* content = nullptr;
      man_found = man_found || model_->HasMapContent(coord, content);
    }
    EXPECT_EQ(man_found, c.man_left_under_bomb);
    // Drops this case's managers so that the next LoadLevel starts from a fresh model.
    TearDown();
  }
}

}  // namespace
}  // namespace escape
