#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>

namespace escape {

class PfxBehaviour;

// Time: Duration is seconds. Speed: Duration is units per second, turned into seconds from the distance.
enum class PfxMotion { None = 0, Time = 1, Speed = 2 };

// A curve, when present and not empty, replaces the ease.
struct MoveDesc {
  bool IsEnable = false;
  platform::EaseType EaseX = platform::EaseType::Linear;
  platform::EaseType EaseY = platform::EaseType::Linear;
  platform::EaseType EaseZ = platform::EaseType::Linear;
  std::optional<platform::AnimationCurve> CurveX;
  std::optional<platform::AnimationCurve> CurveY;
  std::optional<platform::AnimationCurve> CurveZ;
  // Overshoot of the bounce on each axis, and the distance under which an axis bounces.
  platform::Vector3 Distance;
  platform::Vector3 Threshold;
};

struct ScaleDesc {
  bool IsEnable = false;
  platform::Vector3 From;
  platform::Vector3 To;
  platform::EaseType EaseX = platform::EaseType::Linear;
  platform::EaseType EaseY = platform::EaseType::Linear;
  platform::EaseType EaseZ = platform::EaseType::Linear;
  std::optional<platform::AnimationCurve> CurveX;
  std::optional<platform::AnimationCurve> CurveY;
  std::optional<platform::AnimationCurve> CurveZ;
};

// Euler angles in degrees.
struct RotateDesc {
  bool IsEnable = false;
  platform::Vector3 From;
  platform::Vector3 To;
  platform::EaseType EaseZ = platform::EaseType::Linear;
  std::optional<platform::AnimationCurve> CurveZ;
};

struct FadeDesc {
  bool IsEnable = false;
  float From = 0;
  float To = 0;
  platform::EaseType Ease = platform::EaseType::Linear;
  std::optional<platform::AnimationCurve> Curve;
};

// One play of an effect, copied on every call. Each simultaneous play needs its own record: the manager
// keys its tables by Id. Times are scaled seconds; -1 means "not set".
struct PfxInfo {
  // All zero, no id: what an effect holds when it is idle.
  PfxInfo() = default;
  // A fresh Id from the process-wide counter; template and setting asset both `pfx_type`.
  explicit PfxInfo(int pfx_type);
  // For tests: the next record gets Id 0.
  static void ResetIdCounter() { id_counter_ = 0; }

  std::uint32_t Id = 0;
  int PfxType = 0;
  int InfoAssetType = 0;
  // Null: the manager's world parent for world effects, else its UI parent.
  platform::WeakHandle<platform::GameObject> Parent;
  bool IsWorld = false;
  int SoringOrder = 0;
  float DelayTime = 0;
  float StayTime = 0;
  PfxMotion Motion = PfxMotion::None;
  float Duration = 0;
  platform::Vector3 OriginPos;
  platform::Vector3 TargetPos;
  MoveDesc Move;
  ScaleDesc Scale;
  RotateDesc Rotate;
  FadeDesc Fade;
  bool IsLoop = false;
  platform::LoopType LoopType = platform::LoopType::Restart;
  std::function<void(PfxBehaviour&)> OnFinish;
  float DelayDestroy = 0;
  int arg0 = 0;
  std::any arg1;

 private:
  inline static std::uint32_t id_counter_ = 0;
};

// The shipped settings of one info-asset type; what is set here replaces a play's own values.
struct PfxInfoAsset {
  int SoringOrder = -1;
  float DelayTime = -1;
  float StayTime = -1;
  PfxMotion Motion = PfxMotion::None;
  float Duration = -1;
  float DelayDestroy = -1;
  MoveDesc Move;
  ScaleDesc Scale;
  RotateDesc Rotate;
  FadeDesc Fade;
  bool IsLoop = false;
  platform::LoopType LoopType = platform::LoopType::Restart;
};

}  // namespace escape
