#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "framework/MemoryTextAssetSource.h"
#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape::testing {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Every "*.json" of folder as an asset of package, named by its stem.
inline void PutFolder(MemoryTextAssetSource& source, const std::string& package,
                      const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") {
      source.Put(package, entry.path().stem().string(), ReadFile(entry.path()));
    }
  }
}

// The shipped sample levels under "escape/levels" and the test fixtures under "escape/fixtures".
inline MemoryTextAssetSource LevelSource() {
  MemoryTextAssetSource source;
  PutFolder(source, "escape/levels", std::filesystem::path(ESCAPE_CONTENT_DIR) / "escape" / "levels");
  PutFolder(source, "escape/fixtures", std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle");
  return source;
}

// A map record of empty tiles.
inline EscapeMapEditorData EmptyMapRecord(int w, int h) {
  EscapeMapEditorData map;
  map.MapW = w;
  map.MapH = h;
  map.Tiles.assign(static_cast<std::size_t>(w), std::vector<MapEditorElement>(static_cast<std::size_t>(h)));
  for (auto& column : map.Tiles) {
    for (auto& tile : column) {
      tile.Type = 1;
    }
  }
  return map;
}

// Sets a side x side square of tiles from (x, y) to one kind and property.
inline void FillTiles(EscapeMapEditorData& map, int x, int y, int side, int type,
                      const MapElementProperty& property) {
  for (int dx = 0; dx < side; ++dx) {
    for (int dy = 0; dy < side; ++dy) {
      auto& tile = map.Tiles[static_cast<std::size_t>(x + dx)][static_cast<std::size_t>(y + dy)];
      tile.Type = type;
      tile.Property = property;
    }
  }
}

inline MapElementProperty Colour(int color) {
  MapElementProperty property;
  property.Value = color;
  return property;
}

// The tile at coord; throws when the board has none there.
inline EscapeTileData& TileAt(EscapeMapData& map, const TileCoord& coord) {
  EscapeTileData* tile = map.TileDict().TryGetValue(coord);
  if (tile == nullptr) {
    throw std::runtime_error("no tile at " + coord.ToString());
  }
  return *tile;
}

// The man on the tile at coord; throws when there is none.
inline EscapeTileContent_Man& ManAt(EscapeMapData& map, const TileCoord& coord) {
  IEscapeTileContentData* content = TileAt(map, coord).ContentData();
  if (content == nullptr || content->GetContentType() != MapElementType::Man) {
    throw std::runtime_error("no man at " + coord.ToString());
  }
  return static_cast<EscapeTileContent_Man&>(*content);
}

}  // namespace escape::testing
