/*
 * Builds the station model straight from the record's Blocks; no state is kept and nothing is
 * checked here.
 */
#pragma once

#include <memory>

#include "puzzle/document/EscapeStationEditorData.h"
#include "puzzle/model/EscapeStationData.h"

namespace escape {

class StationEditorDataParser {
 public:
  static std::unique_ptr<EscapeStationData> Parse(const EscapeStationEditorData& editor_data) {
    return std::make_unique<EscapeStationData>(editor_data.Blocks);
  }
};

}  // namespace escape
