#pragma once

#include "puzzle/buff/EscapeBufData.h"
#include "puzzle/document/EscapeMapEditorData.h"

namespace escape {

// Reads the buffs of a map record. Buff ids come from a counter of their own, from 1, never reset; records
// of an unknown kind are skipped and take no id.
class MapBufEditorDataParser {
 public:
  static EscapeBufData Parse(const EscapeMapEditorData& editor_data);
};

}  // namespace escape
