/*
 * Builds a buff object for each map record of a known kind, initialises it with its sorted covers
 * and value, and stores it under its id.
 */
#include "puzzle/document/MapBufEditorDataParser.h"

#include "puzzle/buff/EscapeBufData_Ice.h"
#include "puzzle/buff/EscapeBufData_ManBomb.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {

namespace {
int map_buf_id_generate = 1;
}  // namespace

EscapeBufData MapBufEditorDataParser::Parse(const EscapeMapEditorData& editor_data) {
  EscapeBufData result;
  for (const EscapeBufEditorData& record : editor_data.BufList) {
    std::shared_ptr<EscapeScoredBufData> buf;
    switch (static_cast<MapBufType>(record.BufType)) {
      case MapBufType::Ice:
        buf = std::make_shared<EscapeBufData_Ice>(map_buf_id_generate++);
        break;
      case MapBufType::ManBomb:
        buf = std::make_shared<EscapeBufData_ManBomb>(map_buf_id_generate++);
        break;
      case MapBufType::None:
        break;
    }
    // A number outside the enum matches no case and leaves buf null, just as None does.
    if (!buf) {
      continue;
    }
    buf->Init(TileCoordEx::SortCoords(record.CoverCoords), record.Value);
    // std::move only casts here, so GetBufId still sees a filled pointer.
    result.BufDict.emplace_back(buf->GetBufId(), std::move(buf));
  }
  return result;
}

}  // namespace escape
