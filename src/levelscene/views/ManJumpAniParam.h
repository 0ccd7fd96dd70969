#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Resources;
}

namespace escape {

// The tuning of the men's, carriers' and goal boxes' moves, read from a settings asset; a field the asset
// lacks or breaks keeps its default.
struct ManJumpAniParam {
  static constexpr const char* PathInResource = "Config/ManJumpAniParamSO";

  float minJumpHeight = 0.5f;
  float maxJumpHeight = 1.5f;
  float minJumpDuration = 0.3f;
  float maxJumpDuration = 0.6f;
  float minXOffset = -0.3f;
  float maxXlOffset = 0.3f;
  float minYOffset = -0.1f;
  float maxYOffset = 0.1f;
  float randomMinPosRate = 0.3f;
  float randomMaxPosRate = 0.8f;
  float minHeightOffset = -0.2f;
  float maxHeightOffset = 0.2f;
  float minPathOffset = 0.1f;
  float maxPathOffset = 0.3f;
  float minOneGridDuration = 0.03f;
  float maxOneGridDuration = 0.15f;
  float minDiamondScrollDuration = 0.01f;
  float maxDiamondScrollDuration = 0.1f;
  // Keyframes (time, value).
  std::vector<platform::Vector2> moveAnimCurve{{0, 0}, {1, 1}};
  float fallDuration = 0.01f;
  platform::Vector3 OffsetOnStation{0, 1.5, 0};
  std::vector<platform::Vector2> UFO_to_Station_Curve{{0, 0}, {1, 1}};
  float GoalGroupTurnOut_Delay_After_BoxFull = 0.3f;
  float GoalBoxClose_Delay_After_CollectFromMap = 0.2f;
  float GoalBox_AnimTimeScale = 1.0f;

  static ManJumpAniParam Load(const platform::Resources& resources);
};

}  // namespace escape
