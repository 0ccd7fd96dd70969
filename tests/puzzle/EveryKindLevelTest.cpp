/*
 * Checks the large generated level that holds every content kind, first as documents and then in
 * play. The draft is written to text and read back, so the later tests run on what the reader
 * accepted and not on the draft itself. One test looks for each kind in the loaded model and in
 * the documents, and the last taps all the holes with run ends in shuffled order while the model's
 * invariants are watched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EveryKindLevel.h"
#include "LevelDocumentText.h"
#include "LevelPlayer.h"
#include "ModelInvariants.h"
#include "RuleLevel.h"
#include "puzzle/document/LevelDocumentLimits.h"

namespace escape::test {
namespace {

const EscapeLevelDocumentNames kNames{"every/map", "every/goal", "every/station"};

EscapeLevelDocuments ReadEveryKindLevel() {
  // The full round trip through text. Each caller gets its own fresh documents, so no test can
  // affect another's level.
  return LevelDocumentText::Read(LevelDocumentText::Write(EveryKindLevel::Draft().Documents()), kNames);
}

TEST(EveryKindLevelTest, WrittenAsDocumentsItPassesTheReaderAndTheValidatorWellWithinTheSizeBound) {
  const LevelDocumentTexts texts = LevelDocumentText::Write(EveryKindLevel::Draft().Documents());
  // Leaves a wide margin: the map text must stay under a quarter of the largest size allowed.
  EXPECT_LT(texts.Map.size(), LevelDocumentLimits::MaxDocumentBytes / 4);
  EscapeLevelDocuments documents;
  // An assertion and not an expectation, since the size checks below would mean nothing on
  // documents that failed to load.
  ASSERT_NO_THROW(documents = LevelDocumentText::Read(texts, kNames));
  EXPECT_EQ(documents.Map.MapW, EveryKindLevel::Side);
  EXPECT_EQ(documents.Map.MapH, EveryKindLevel::Side);
}

TEST(EveryKindLevelTest, HoldsEveryContentKind) {
  const EscapeLevelDocuments documents = ReadEveryKindLevel();
  RuleLevel level(documents, ProcessEndMode::Manual);
  EscapeDataManager& data = level.Data();
  EXPECT_EQ(data.GetAllContentByType(MapElementType::NormalHole).size(),
            static_cast<std::size_t>(EveryKindLevel::HoleCount));
  for (const MapElementType type :
       {MapElementType::Wood, MapElementType::UpDownBarrier, MapElementType::Entrance}) {
    EXPECT_FALSE(data.GetAllContentByType(type).empty()) << MapElementTypeName(type);
  }
  // True if at least one tile satisfies the test, which gets the tile's type and property. The
  // type is stored as a number and is cast here, so the callers can compare enum values.
  const auto any_tile = [&documents](auto&& has) {
    return std::any_of(documents.Map.Tiles.begin(), documents.Map.Tiles.end(), [&has](const auto& column) {
      return std::any_of(column.begin(), column.end(), [&has](const MapEditorElement& tile) {
        return has(static_cast<MapElementType>(tile.Type), tile.Property);
      });
    });
  };
  using Property = const MapElementProperty&;
  const auto man = [](MapElementType type) { return type == MapElementType::Man; };
  const auto hole = [](MapElementType type) { return type == MapElementType::NormalHole; };
  // Each test asks for the type as well as the property, so a flag set on the wrong kind of tile
  // does not count.
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return man(t) && p.Hidden; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return man(t) && p.InverseWood; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return man(t) && p.MultiGroup > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.Limit > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.Value2 > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.HasLock; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.LockKeyColorId > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.BombLimit > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.IceLimit > 0; }));
  EXPECT_TRUE(any_tile([&](MapElementType t, Property p) { return hole(t) && p.HoleMultiColorId > 0; }));
  // Ice and man bombs are not tile properties; they stand in a list of their own, with the type
  // again stored as a number.
  for (const MapBufType type : {MapBufType::Ice, MapBufType::ManBomb}) {
    EXPECT_TRUE(std::any_of(
        documents.Map.BufList.begin(), documents.Map.BufList.end(),
        [type](const EscapeBufEditorData& buff) { return buff.BufType == static_cast<int>(type); }));
  }
  EXPECT_FALSE(documents.Goal.Links.empty());
  EXPECT_TRUE(std::any_of(documents.Goal.Groups.begin(), documents.Goal.Groups.end(), [](const auto& lane) {
    return std::any_of(lane.begin(), lane.end(),
                       [](const GoalEditorElement& box) { return box.IceCount > 0; });
  }));
  EXPECT_FALSE(documents.Station.Blocks.empty());
}

// One shuffled order only: the model check after every end is costly on a board this size.
TEST(EveryKindLevelTest, ATapOnThePlainHoleStartsRunsAndEveryHoleTappedKeepsTheModelSoundWithShuffledEnds) {
  RuleLevel level(ReadEveryKindLevel(), ProcessEndMode::Manual);
  // The model must be sound before the first tap, or a later fault could not be put down to the
  // play.
  ASSERT_TRUE(ModelInvariants::Check(level).empty());
  // Ids are collected up front because the taps change the model, and a hole may be gone by the
  // time its turn comes.
  std::vector<int> holes;
  for (const IEscapeTileContentData* hole : level.Data().GetAllContentByType(MapElementType::NormalHole)) {
    holes.push_back(hole->GetContentId());
  }
  const TileCoord plain = EveryKindLevel::PlainHole();
  // Confirms that the first hole in the list is the plain one, which the next tap relies on.
  ASSERT_EQ(holes.front(), level.ContentAt(plain.X(), plain.Y()));
  LevelPlayer player(level, {"shuffled", ProcessEndMode::Manual, 1});
  ASSERT_TRUE(player.TapAndSettle(holes.front()));
  EXPECT_GT(level.Processes().MadeCount("escape"), 0u);
  for (const int hole : holes) {
    // A tap may end the game, after which the remaining holes are left alone. The results of these
    // taps are not asserted, since a hole may rightly refuse one; the first hole, for example,
    // gets its second tap here.
    if (level.Data().GameStateData().State() == EscapeGameState::Running) {
      player.TapAndSettle(hole);
    }
  }
  EXPECT_EQ(player.Broken(), "");
}

}  // namespace
}  // namespace escape::test
