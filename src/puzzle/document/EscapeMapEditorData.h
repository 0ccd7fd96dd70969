#pragma once

#include <map>
#include <vector>

#include "puzzle/model/TileCoord.h"

namespace escape {

// Records of the map document. An absent key gives its field the default (0, false, empty).

// "p" of a tile.
struct MapElementProperty {
  int Value = 0;             // "a": man or hole colour, entrance key, barrier group
  bool Hidden = false;       // "h": man starts hidden; barrier group starts down
  int MultiGroup = 0;        // "m"
  int MultiColor = 0;        // "mc"
  int Limit = 0;             // "l"
  int LockKeyColorId = 0;    // "ke"
  bool HasLock = false;      // "lo"
  int BombLimit = 0;         // "bo"
  int IceLimit = 0;          // "ice"
  int Value2 = 0;            // "a2"
  int Limit2 = 0;            // "l2"
  bool InverseWood = false;  // "iw"
  int HoleMultiColorId = 0;  // "hmc"
};

struct MapEditorElement {
  int Type = 0;  // "t", a MapElementType value
  MapElementProperty Property;
};

struct EscapeEntranceEditorData {
  std::vector<std::vector<int>> ColorIds;  // "q": rounds, one colour per man
  int Direction = 0;                       // "d", a MapDirection value
  int Width = 0;                           // "w"
  int Height = 0;                          // "h"
};

struct EscapeBufEditorData {
  int BufType = 0;                     // "type", a MapBufType value
  std::vector<TileCoord> CoverCoords;  // "covers"
  int Value = 0;                       // "v"
};

struct EscapeMapEditorData {
  // Tiles[x][y]; y = 0 is the bottom row.
  std::vector<std::vector<MapEditorElement>> Tiles;
  int MapW = 0;
  int MapH = 0;
  std::map<int, EscapeEntranceEditorData> EntranceDic;
  std::vector<EscapeBufEditorData> BufList;
  std::map<int, std::vector<TileCoord>> UpDownBarrierInfo;

  const MapEditorElement& TileAt(const TileCoord& coord) const {
    return Tiles[static_cast<std::size_t>(coord.X())][static_cast<std::size_t>(coord.Y())];
  }
};

}  // namespace escape
