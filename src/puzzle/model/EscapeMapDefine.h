#pragma once

namespace escape {

struct EscapeSize2 {
  int X;
  int Y;
};

struct EscapeVector3 {
  float X;
  float Y;
  float Z;
};

// Fixed sizes of board contents.
struct EscapeMapDefine {
  static constexpr EscapeSize2 NormalHoleSize{4, 4};
  static constexpr EscapeSize2 NormalWoodSize{2, 2};
  // One floor tile in world units: along x, height, along y.
  static constexpr EscapeVector3 TileFloorSize{1.0f, 0.2f, 1.0f};
  // Degrees about x, y, z given to man and hole figures.
  static constexpr EscapeVector3 GemGlobalRotate{0.0f, 180.0f, 0.0f};
};

}  // namespace escape
