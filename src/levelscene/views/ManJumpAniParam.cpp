/*
 * Fills the tuning struct from a settings asset, one named field at a time, on top of the defaults
 * written in the struct. A missing asset, or one that is not an object, is logged and yields all
 * defaults, while a broken field costs only itself.
 */
#include "levelscene/views/ManJumpAniParam.h"

#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"
#include "platform/template/Resources.h"

namespace escape {
namespace {

// Overwrites out only once a whole value has been read, so a failed read leaves the default
// untouched. An absent field is skipped without a log, a broken one with a warning.
template <typename V>
void ReadField(const nlohmann::ordered_json& asset, const char* name, V& out) {
  const auto found = asset.find(name);
  if (found == asset.end()) {
    return;
  }
  if (std::optional<V> value = platform::FieldValue::Read<V>(*found)) {
    out = std::move(*value);
  } else {
    platform::Log::Warning("ManJumpAniParam: ", ManJumpAniParam::PathInResource, " field ", name,
                           " is broken; the default stays");
  }
}

}  // namespace

ManJumpAniParam ManJumpAniParam::Load(const platform::Resources& resources) {
  ManJumpAniParam param;
  const std::optional<nlohmann::ordered_json> asset = resources.LoadSettings(PathInResource);
  // The asset must be known to exist before it is asked for its kind, and the lookups below need
  // an object.
  if (!asset || !asset->is_object()) {
    platform::Log::Error("ManJumpAniParam: no tuning at ", PathInResource, "; defaults used");
    return param;
  }
  // Each key must match the asset's spelling exactly, maxXlOffset included, since a name that is
  // not found just leaves the default. With only fallDuration 0.2 in the asset, that field becomes
  // 0.2 and minJumpHeight stays 0.5.
  ReadField(*asset, "minJumpHeight", param.minJumpHeight);
  ReadField(*asset, "maxJumpHeight", param.maxJumpHeight);
  ReadField(*asset, "minJumpDuration", param.minJumpDuration);
  ReadField(*asset, "maxJumpDuration", param.maxJumpDuration);
  ReadField(*asset, "minXOffset", param.minXOffset);
  ReadField(*asset, "maxXlOffset", param.maxXlOffset);
  ReadField(*asset, "minYOffset", param.minYOffset);
  ReadField(*asset, "maxYOffset", param.maxYOffset);
  ReadField(*asset, "randomMinPosRate", param.randomMinPosRate);
  ReadField(*asset, "randomMaxPosRate", param.randomMaxPosRate);
  ReadField(*asset, "minHeightOffset", param.minHeightOffset);
  ReadField(*asset, "maxHeightOffset", param.maxHeightOffset);
  ReadField(*asset, "minPathOffset", param.minPathOffset);
  ReadField(*asset, "maxPathOffset", param.maxPathOffset);
  ReadField(*asset, "minOneGridDuration", param.minOneGridDuration);
  ReadField(*asset, "maxOneGridDuration", param.maxOneGridDuration);
  ReadField(*asset, "minDiamondScrollDuration", param.minDiamondScrollDuration);
  ReadField(*asset, "maxDiamondScrollDuration", param.maxDiamondScrollDuration);
  ReadField(*asset, "moveAnimCurve", param.moveAnimCurve);
  ReadField(*asset, "fallDuration", param.fallDuration);
  ReadField(*asset, "OffsetOnStation", param.OffsetOnStation);
  ReadField(*asset, "UFO_to_Station_Curve", param.UFO_to_Station_Curve);
  ReadField(*asset, "GoalGroupTurnOut_Delay_After_BoxFull", param.GoalGroupTurnOut_Delay_After_BoxFull);
  ReadField(*asset, "GoalBoxClose_Delay_After_CollectFromMap", param.GoalBoxClose_Delay_After_CollectFromMap);
  ReadField(*asset, "GoalBox_AnimTimeScale", param.GoalBox_AnimTimeScale);
  return param;
}

}  // namespace escape
