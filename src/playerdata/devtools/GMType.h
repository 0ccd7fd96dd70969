#pragma once

namespace escape {

// What one row of the developer tool table edits.
enum class GMType {
  Prop = 0,
  Level = 1,
  Ad = 2,
  ClearAccount = 3,
  DiffLevel = 4,
  SetUserLabel = 5,
  ClearSetUserLabel = 6,
};

}  // namespace escape
