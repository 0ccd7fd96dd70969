/*
 * Writes one string from a level's snapshot followed by labelled sections for map contents,
 * barriers, buffs, lanes, links and the latest fail type, so that two states can be compared as
 * plain text. Nothing is sorted here: equal keys need equal iteration order as well as equal
 * values.
 */
#include "ModelStateKey.h"

#include <sstream>

#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape::test {

std::string ModelStateKey::Of(RuleLevel& level) {
  std::ostringstream text;
  text << level.Snapshot();
  const EscapeMapData& map = level.Data().MapData();
  for (const auto& content : map.TileContents()) {
    if (content->GetContentType() == MapElementType::Man) {
      // No id is written, so a value is tied to its content only by its place in the TileContents
      // order.
      text << " hidden " << static_cast<const EscapeTileContent_Man&>(*content).IsHidden();
    } else if (content->GetContentType() == MapElementType::NormalHole) {
      const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
      text << " hole " << hole.IsLocked() << " " << hole.KeyColorId() << " " << hole.ClickHoleValid() << " "
           << hole.RemainIceLockCount();
    } else if (content->GetContentType() == MapElementType::Entrance) {
      text << " entrance " << static_cast<const EscapeTileContent_Entrance&>(*content).Queue().size();
    }
  }
  text << "\nbarriers";
  for (const auto& group : map.EscapeBarrierGroupDict()) {
    text << " " << group->IsUp;
  }
  text << "\nbuffs";
  // Without a manager the "buffs" label still goes in, with nothing after it.
  if (const EscapeBufManager* bufs = EscapeBufManager::Instance()) {
    // Buff ids never restart within a run: a buff is named by its first tile instead.
    for (const auto& entry : bufs->TryGetBufOnCoords(map.TileDict().AllHasValueCoords()).Entries) {
      for (const EscapeScoredBufData* buf : entry.Bufs) {
        // front() needs a buff that covers at least one tile.
        text << " " << static_cast<int>(entry.Type) << buf->Covers().front().ToString() << ":"
             << buf->RemainScore();
      }
    }
  }
  const EscapeGoalData& goal = level.Data().GoalData();
  text << "\nlanes";
  for (int lane = 0; lane < goal.GroupCount(); ++lane) {
    text << " " << static_cast<int>(goal.Item(lane).State());
    for (const auto& box : goal.Item(lane).Items()) {
      // A lane reads as its state number, then one "/id:layout index:ice" part per box, such as
      // "1/7:0:2".
      text << "/" << box->Id() << ":" << box->LayoutIndex() << ":" << box->IceRemainLockNum();
    }
  }
  text << "\nlinks " << goal.GetLinkIds().size() << "\nfail type "
       << static_cast<int>(level.Data().GameStateData().RecentFailType()) << "\n";
  return text.str();
}

}  // namespace escape::test
