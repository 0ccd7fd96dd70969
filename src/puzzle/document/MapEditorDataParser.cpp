/*
 * Turns a map editor record into the runtime map. Run scans the board row by row, and each tile
 * not yet covered is handed to the parse method for its type, which creates a content object,
 * claims the tiles it covers and passes ownership to the map. Claimed tiles are marked in
 * visited_set_, so content larger than one tile is created once, from the first of its tiles the
 * scan meets. Groups of men are collected during the scan, and a second pass then looks for blocks
 * of four men that together form a wood region.
 */
#include "puzzle/document/MapEditorDataParser.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {

using platform::Log;

// A parser serves a single call, since Run gives away the map and the collected groups.
std::unique_ptr<EscapeMapData> MapEditorDataParser::Parse(const EscapeMapEditorData& editor_data) {
  return MapEditorDataParser(editor_data).Run();
}

// A negative side is clamped to 0, as converting it to std::size_t would ask for a huge set.
// Members are initialised in declaration order, so w_ and h_ must be declared ahead of
// visited_set_, and that ahead of man_wood_visited_set_.
MapEditorDataParser::MapEditorDataParser(const EscapeMapEditorData& editor_data)
    : editor_data_(editor_data),
      w_(editor_data.MapW),
      h_(editor_data.MapH),
      visited_set_(static_cast<std::size_t>(std::max(w_, 0)) * static_cast<std::size_t>(std::max(h_, 0))),
      man_wood_visited_set_(visited_set_.size()) {}

// Numbers the tiles row by row: on a board 10 wide, (3, 2) gives 2 * 10 + 3 = 23. The coordinate
// must lie on the board, as nothing is checked here.
std::size_t MapEditorDataParser::Index(const TileCoord& coord) const {
  return static_cast<std::size_t>(coord.Y()) * static_cast<std::size_t>(w_) +
         static_cast<std::size_t>(coord.X());
}

const MapEditorElement& MapEditorDataParser::ElementAt(const TileCoord& coord) const {
  const auto x = static_cast<std::size_t>(coord.X());
  const auto y = static_cast<std::size_t>(coord.Y());
  // A negative coordinate becomes a very large std::size_t and fails this test too. The record is
  // indexed by x and then y, the other way round from Index.
  if (x >= editor_data_.Tiles.size() || y >= editor_data_.Tiles[x].size()) {
    throw PuzzleError("map tile record " + coord.ToString() + " missing");
  }
  return editor_data_.Tiles[x][y];
}

std::unique_ptr<EscapeMapData> MapEditorDataParser::Run() {
  map_data_ = std::make_unique<EscapeMapData>(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const TileCoord coord(x, y);
      if (!visited_set_[Index(coord)]) {
        ParseTile(coord, ElementAt(coord));
      }
    }
  }
  if (!multi_group_data_.empty()) {
    map_data_->MultiGroupData() = std::move(multi_group_data_);
  }
  // Has to wait for the whole scan, because it looks up the content of tiles to the right of and
  // beyond its anchor.
  FindManWoodRegions();
  return std::move(map_data_);
}

void MapEditorDataParser::ParseTile(const TileCoord& coord, const MapEditorElement& element) {
  switch (ToMapElementType(element.Type)) {
    case MapElementType::Empty:
      map_data_->TileDict().Add(coord, std::make_unique<EscapeTileData>(coord));
      visited_set_[Index(coord)] = true;
      break;
    case MapElementType::Man:
      ParseMan(coord, element);
      break;
    case MapElementType::Wood:
      ParseWood(coord);
      break;
    case MapElementType::Entrance:
      ParseEntrance(coord, element);
      break;
    case MapElementType::UpDownBarrier:
      ParseBarrier(coord, element);
      break;
    case MapElementType::NormalHole:
      ParseHole(coord, element);
      break;
    // Adds no tile and sets no mark; the scan passes a coordinate once, so it is not tried again.
    case MapElementType::None:
      break;
  }
}

// Lists the covers row by row from the anchor: width 2 and height 3 at (3, 4) give (3, 4), (4, 4),
// (3, 5), (4, 5), (3, 6), (4, 6). Tiles past the anchor may not have been parsed yet, so the
// lookup serves as a test for the board's edge.
std::vector<TileCoord> MapEditorDataParser::Footprint(const TileCoord& anchor, int width, int height) const {
  std::vector<TileCoord> covers;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const TileCoord cover = anchor.Add(column, row);
      if (!map_data_->TileDict().Contains(cover)) {
        throw PuzzleError("content at " + anchor.ToString() + " leaves the board at " + cover.ToString());
      }
      covers.push_back(cover);
    }
  }
  return covers;
}

// Tiles take the address of the content and do not own it. The caller must therefore hand the same
// object to the map; moving its shared_ptr there leaves the address unchanged.
void MapEditorDataParser::Claim(const std::vector<TileCoord>& covers, IEscapeTileContentData& content) {
  for (const TileCoord& cover : covers) {
    auto tile = std::make_unique<EscapeTileData>(cover);
    tile->InitContent(&content);
    map_data_->TileDict().Add(cover, std::move(tile));
    visited_set_[Index(cover)] = true;
  }
}

void MapEditorDataParser::ParseMan(const TileCoord& coord, const MapEditorElement& element) {
  auto man = std::make_shared<EscapeTileContent_Man>(EscapeGameDefine::MapContentIdGenerate());
  man->Init(coord, element.Property);
  Claim({coord}, *man);
  const int group_id = element.Property.MultiGroup;
  // Zero, the value for men without a group, and negative ids start no group.
  if (group_id > 0) {
    // Groups keep the order in which the scan first meets them: men with ids 5, 2, 5 give group 5
    // with two men, then group 2 with one.
    auto group = std::find_if(multi_group_data_.begin(), multi_group_data_.end(),
                              [group_id](const auto& info) { return info.MultiGroupId == group_id; });
    if (group == multi_group_data_.end()) {
      multi_group_data_.push_back({.MultiGroupId = group_id, .ManColors = {}, .ManIds = {}, .ManCoords = {}});
      // The push may reallocate and invalidate the iterator, so it is taken anew.
      group = multi_group_data_.end() - 1;
    }
    // The three lists run in parallel: the same index in each refers to the same man, so an entry
    // must be added to all of them together.
    group->ManIds.push_back(man->GetContentId());
    group->ManCoords.push_back(coord);
    group->ManColors.push_back(element.Property.MultiColor);
  }
  map_data_->AddTileContent(std::move(man));
}

void MapEditorDataParser::ParseWood(const TileCoord& coord) {
  auto wood = std::make_shared<EscapeTileContent_Wood>(EscapeGameDefine::MapContentIdGenerate());
  // Init comes before Claim because the covers are read back from the wood itself.
  wood->Init(Footprint(coord, EscapeMapDefine::NormalWoodSize.X, EscapeMapDefine::NormalWoodSize.Y));
  Claim(wood->Covers(), *wood);
  map_data_->AddTileContent(std::move(wood));
}

void MapEditorDataParser::ParseEntrance(const TileCoord& coord, const MapEditorElement& element) {
  // For an entrance tile, Value is the key of its record. Without a record there is no size to
  // claim, so a missing one ends the parse.
  const auto record = editor_data_.EntranceDic.find(element.Property.Value);
  if (record == editor_data_.EntranceDic.end()) {
    throw PuzzleError("entrance " + std::to_string(element.Property.Value) + " at " + coord.ToString() +
                      " has no record in EntranceDic");
  }
  auto entrance = std::make_shared<EscapeTileContent_Entrance>(EscapeGameDefine::MapContentIdGenerate());
  // "h" tiles run along x and "w" rows along y.
  std::vector<TileCoord> covers = Footprint(coord, record->second.Height, record->second.Width);
  // Claim needs the covers before Init takes them over by move.
  Claim(covers, *entrance);
  entrance->Init(std::move(covers), record->second);
  map_data_->AddTileContent(std::move(entrance));
}

void MapEditorDataParser::ParseBarrier(const TileCoord& coord, const MapEditorElement& element) {
  auto barrier = std::make_shared<EscapeTileContent_Barrier>(EscapeGameDefine::MapContentIdGenerate());
  const int group_id = element.Property.Value;
  // Barriers with the same Value share one group, created when the first of them is met and found
  // again for the others.
  EscapeBarrierGroupData* group = map_data_->FindBarrierGroup(group_id);
  if (group == nullptr) {
    auto created = std::make_unique<EscapeBarrierGroupData>();
    created->GroupId = group_id;
    const auto lock_coords = editor_data_.UpDownBarrierInfo.find(group_id);
    if (lock_coords == editor_data_.UpDownBarrierInfo.end()) {
      // Missing lock coordinates are only logged; the group is still created, with an empty list.
      Log::Warning("UpDownBarrierInfo未找到barrierGroupId=", group_id);
    } else {
      created->LockCoords = lock_coords->second;
    }
    // The pointer is taken before ownership moves into the dictionary. It stays valid when the
    // dictionary grows, because the group sits behind a unique_ptr.
    group = created.get();
    map_data_->EscapeBarrierGroupDict().push_back(std::move(created));
  }
  std::vector<TileCoord> covers =
      Footprint(coord, EscapeMapDefine::NormalWoodSize.X, EscapeMapDefine::NormalWoodSize.Y);
  Claim(covers, *barrier);
  group->Barriers.push_back(barrier.get());
  // Set again by each barrier of the group, so the last one scanned decides.
  group->IsUp = !element.Property.Hidden;
  barrier->Init(std::move(covers), group_id, group);
  map_data_->AddTileContent(std::move(barrier));
}

void MapEditorDataParser::ParseHole(const TileCoord& coord, const MapEditorElement& element) {
  auto hole = std::make_shared<EscapeTileContent_NormalHole>(EscapeGameDefine::MapContentIdGenerate());
  const int color = element.Property.Value;
  std::vector<TileCoord> covers =
      Footprint(coord, EscapeMapDefine::NormalHoleSize.X, EscapeMapDefine::NormalHoleSize.Y);
  for (const TileCoord& cover : covers) {
    // A differing tile is only logged; the whole hole takes the colour of its anchor tile.
    if (ElementAt(cover).Property.Value != color) {
      Log::Warning("Hole Color Err!!! ", cover.ToString());
    }
  }
  Claim(covers, *hole);
  hole->Init(color, element.Property, std::move(covers));
  map_data_->AddTileContent(std::move(hole));
}

void MapEditorDataParser::FindManWoodRegions() {
  // Stopping one short of each side keeps a row and a column free beyond the anchor for the rest
  // of the block.
  for (int y = 0; y + 1 < h_; ++y) {
    for (int x = 0; x + 1 < w_; ++x) {
      const TileCoord anchor(x, y);
      // A tile inside a region found earlier does not serve as the anchor of another.
      if (man_wood_visited_set_[Index(anchor)]) {
        continue;
      }
      const auto cell = TileCoordEx::UnAlign2(anchor);
      // Rows from the bottom, left to right.
      const std::array<TileCoord, 4> covers{cell[0], cell[1], cell[2], cell[3]};
      std::vector<int> man_ids;
      for (const TileCoord& cover : covers) {
        const MapEditorElement& element = ElementAt(cover);
        const EscapeTileData* tile = map_data_->TileDict().TryGetValue(cover);
        // The record alone is not enough, as a larger content may have claimed the tile; the
        // content actually placed there must be a man as well.
        if (ToMapElementType(element.Type) != MapElementType::Man || !element.Property.InverseWood ||
            tile == nullptr || tile->ContentData() == nullptr ||
            tile->ContentData()->GetContentType() != MapElementType::Man) {
          break;
        }
        man_ids.push_back(tile->ContentData()->GetContentId());
      }
      // The loop breaks at the first cover that does not fit, so a failure at the third leaves two
      // ids and the block is passed over.
      if (man_ids.size() != covers.size()) {
        continue;
      }
      for (const TileCoord& cover : covers) {
        man_wood_visited_set_[Index(cover)] = true;
      }
      auto wood = std::make_shared<EscapeTileContent_Wood>(EscapeGameDefine::MapContentIdGenerate());
      std::vector<TileCoord> cover_list(covers.begin(), covers.end());
      wood->Init(cover_list);
      // This wood is kept only in the region and does not claim its tiles, which stay with the
      // four men. The cover list is copied into Init above so that it can be moved here.
      map_data_->ManWoodRegions().push_back({std::move(man_ids), std::move(wood), std::move(cover_list)});
    }
  }
}

}  // namespace escape
