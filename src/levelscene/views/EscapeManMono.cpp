/*
 * Shows one man of the board and animates him: the run and jump into a hole, entrances, the reveal
 * of a hidden man, and flights to a seat, a goal or the pool. OnCreate must come first, as it
 * supplies the cell, the gem and the scroller the moves rely on. An escape is a chain in which
 * PlayEscapeToHole leads to Jump, Jump to Fall, and Fall reports the end. Most other moves begin
 * with BeginMove, which stops the previous one. Flights that end in a goal finish in LandInGoal,
 * where the map lets him go before the box takes him.
 */
#include "levelscene/views/EscapeManMono.h"

#include <algorithm>
#include <cmath>

#include "framework/AudioManager.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeManFlightContext.h"
#include "levelscene/views/EscapeManMoveContext.h"
#include "levelscene/views/EscapeManSelfScrollComponent.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "levelscene/views/SmokeMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/Collider.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {
namespace {

// Sorts the bounds first, so tuning values given in reverse still work: 0.3 and 0.1 draw between
// 0.1 and 0.3.
double Draw(platform::RandomSource& random, double min, double max) {
  return random.UniformFloat(std::min(min, max), std::max(min, max));
}

// The man's colour in the shade its model's part is drawn in (white: the colour itself).
platform::Color Shaded(platform::Color color, platform::Color shade) {
  return {color.r * shade.r, color.g * shade.g, color.b * shade.b, color.a * shade.a};
}

// Reduces a gap of any length to a direction: 4 gives 1, -2 gives -1 and 0 stays 0.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The first cell, every cell where the step direction changes, and the last.
std::vector<TileCoord> KeepTurns(const std::vector<TileCoord>& path) {
  std::vector<TileCoord> kept;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const bool inner = i > 0 && i + 1 < path.size();
    // Equal steps in and out mean a straight line, so the cell is dropped: (0,0), (1,0), (2,0),
    // (2,1) keeps (0,0), (2,0), (2,1).
    if (inner && path[i].X() - path[i - 1].X() == path[i + 1].X() - path[i].X() &&
        path[i].Y() - path[i - 1].Y() == path[i + 1].Y() - path[i].Y()) {
      continue;
    }
    kept.push_back(path[i]);
  }
  return kept;
}

// A throw's landing offset: f² times the signed square root of each coordinate of a point in the unit disc.
platform::Vector3 Scatter(double f, platform::Vector2 c) {
  // The root is taken of the absolute value and the sign put back, so negative coordinates work: f
  // 0.5 and value -0.25 give 0.25 * -0.5 = -0.125.
  const auto spread = [f](double value) {
    return f * f * (value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0) * std::sqrt(std::abs(value));
  };
  return {spread(c.x), 0, spread(c.y)};
}

void PlaySlotFall() {
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound("SlotFall", EscapeManMono::kSlotFallDelay);
  }
}

platform::Ease CurveEase(const std::vector<platform::Vector2>& keys) {
  std::vector<platform::Keyframe> frames;
  for (const platform::Vector2& key : keys) {
    // The last two fields are zero for every key, so the tuning shapes the curve through its
    // points alone.
    frames.push_back({static_cast<float>(key.x), static_cast<float>(key.y), 0, 0});
  }
  return platform::Ease(platform::AnimationCurve(std::move(frames)));
}

}  // namespace

void EscapeManMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  // The cast to a reference throws std::bad_cast when the data is not a man's, so nothing is
  // filled in from the wrong type.
  const auto& man = dynamic_cast<const EscapeTileContent_Man&>(data);
  id_ = man.GetContentId();
  color_id_ = man.ColorId();
  cover_ = man.Cover();
  inverse_wood_ = man.InverseWood();
  factory_ = &factory;
  const EscapeColorConfig::Item& item = factory.Colors().Get(color_id_);
  if (_gemModelPos != nullptr) {
    if (platform::GameObject* gem = factory.CreateGemModel(item, *_gemModelPos)) {
      gem->GetTransform().SetLocalEulerAngles({EscapeMapDefine::GemGlobalRotate.X,
                                               EscapeMapDefine::GemGlobalRotate.Y,
                                               EscapeMapDefine::GemGlobalRotate.Z});
      for (platform::ShapeRenderer* shape : gem->GetComponentsInChildren<platform::ShapeRenderer>(true)) {
        // Multiplying keeps the model's own shading: a white part takes the full colour, a
        // mid-grey part of 0.5 takes half of it.
        shape->SetColor(Shaded(item.Color, shape->GetColor()));
      }
      // Kept as a handle because the gem can be destroyed apart from this component; every use
      // asks the handle again and copes with null. It must be set before ShowHidden below, which
      // switches the gem on or off.
      gem_ = gem->Handle();
    }
  }
  self_scroller_ = GetGameObject().GetComponent<EscapeManSelfScrollComponent>();
  // Adds the scroller when the prefab has none, so the run and the jump can use it without a null
  // check.
  if (self_scroller_ == nullptr) {
    self_scroller_ = GetGameObject().AddComponent<EscapeManSelfScrollComponent>();
  }
  ShowHidden(man.IsHidden());
  for (platform::ParticleSystem* effect : _disappearEffect) {
    if (effect != nullptr) {
      effect->SetStartColor(item.Color);
    }
  }
  ShowDisappearEffects(false);
  SetClickEnable(true, "default");
}

void EscapeManMono::ShowDisappearEffects(bool on) {
  for (platform::ParticleSystem* effect : _disappearEffect) {
    if (effect == nullptr) {
      continue;
    }
    effect->GetGameObject().SetActive(on);
    if (on) {
      effect->Play();
    }
  }
}

void EscapeManMono::SetClickEnable(bool b, const std::string& reason) {
  AbsEscapeTileContentMono::SetClickEnable(b, reason);
  if (auto* collider = GetGameObject().GetComponent<platform::Collider>()) {
    // Follows the state the base class ends up with, not the b passed in, since the two may
    // differ.
    collider->SetEnabled(ClickEnable());
  }
}

// Stops the moves and both delayed calls. The disappear call captures this object, so it must not
// fire after release.
void EscapeManMono::OnRelease() {
  KillMoves();
  for (std::shared_ptr<platform::Tween>* pending : {&disappear_tween_, &hidden_tween_}) {
    if (*pending != nullptr) {
      (*pending)->Kill();
      pending->reset();
    }
  }
}

void EscapeManMono::KillMoves() {
  // Null until a first move has stored its manager, in which case there is nothing to stop.
  // Callers that start a move store the manager before calling this.
  if (move_tweens_ != nullptr) {
    platform::TransformTweens(*move_tweens_, GetTransform()).Kill();
  }
}

// The returned sequence covers the run up to the take-off, not the jump and the fall; those are
// separate sequences, and on_end tells when the last one is over. The context is captured by
// reference and must stay alive until then.
std::shared_ptr<platform::Sequence> EscapeManMono::PlayEscapeToHole(
    const EscapeManMoveContext& context, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    int hole_id, platform::Vector3 hole_position, std::function<void()> on_jump,
    std::function<void()> on_end) {
  move_tweens_ = &context.Tweens;
  KillMoves();
  const EscapePathManager::ManToHoleResult route = context.Paths.ManToHole(cover_, hole_id, &enter_tiles);
  std::shared_ptr<platform::Sequence> run = context.Tweens.CreateSequence();
  run->SetId(EscapeGameController::kBoardTweenId);
  run->SetTarget(platform::TweenTarget::Of(GetTransform()));
  // The callbacks are moved out when this runs, so the take-off can happen once per copy of the
  // lambda. That is why it is mutable.
  const auto jump = [this, &context, hole_position, on_jump = std::move(on_jump),
                     on_end = std::move(on_end)]() mutable {
    Jump(context, hole_position, std::move(on_jump), std::move(on_end));
  };
  if (!route.HasPath || route.Path.empty()) {
    // Jumps from his tile rather than waiting for ever: his escape must end for the rules to count him.
    run->AppendInterval(kNoPathWait);
    run->AppendCallback(jump);
    return run;
  }
  const std::vector<TileCoord> kept = KeepTurns(route.Path);
  const ManJumpAniParam& param = context.Param;
  const double grid = Draw(context.Random, param.minOneGridDuration, param.maxOneGridDuration);
  int cells = 0;
  // Straight cells were dropped, so the length is summed between turns: (0,0), (2,0), (2,1) counts
  // 2 + 1 = 3 cells.
  for (std::size_t i = 1; i < kept.size(); ++i) {
    cells += std::abs(kept[i].X() - kept[i - 1].X()) + std::abs(kept[i].Y() - kept[i - 1].Y());
  }
  const double spare = context.Random.UniformFloat(0, 0.1);
  // At 0.1 s a cell, 3 cells and 0.05 s spare take 0.35 s. A path of one cell still takes at least
  // one cell's time, so the duration does not fall to zero with the distance.
  const double duration = kept.size() < 2 ? std::max(grid, spare) : std::max(grid, grid * cells + spare);
  std::vector<platform::Vector3> waypoints = Waypoints(context, kept);
  // Takes effect while the sequence is being built, before the move itself advances.
  self_scroller_->StartRun();
  std::shared_ptr<platform::Tweener> move =
      platform::TransformTweens(context.Tweens, GetTransform())
          .MovePath(std::move(waypoints), static_cast<float>(duration), platform::PathType::Linear, 10);
  move->SetEase(CurveEase(param.moveAnimCurve));
  move->OnComplete([this] {
    self_scroller_->StopRun();
    StartTask(SmokeAtEndOfFrame());
  });
  // The jump callback is appended after the move, so Jump reads its start position once he has
  // arrived.
  run->Append(move);
  run->AppendCallback(jump);
  return run;
}

// Shifts the route sideways by a random offset to either side, so that men on the same path do not
// share one line. The kept cells must not be empty, as the first waypoint is read; the caller has
// already turned empty paths away.
std::vector<platform::Vector3> EscapeManMono::Waypoints(const EscapeManMoveContext& context,
                                                        const std::vector<TileCoord>& kept) const {
  const ManJumpAniParam& param = context.Param;
  double offset = Draw(context.Random, param.minPathOffset, param.maxPathOffset);
  if (!(context.Random.UniformFloat(0, 1) > 0.5)) {
    offset = -offset;
  }
  std::vector<platform::Vector3> waypoints;
  for (const TileCoord& cell : kept) {
    waypoints.push_back(context.Map.CalculateTileCoordWorldPosition(cell));
  }
  const platform::Vector3 start = GetTransform().Position();
  // The direction he arrives from. For the first cell it is the gap between where he stands and
  // that cell, and world z takes the part of the tile's Y.
  double px = waypoints[0].x - start.x;
  double py = waypoints[0].z - start.z;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (i > 0) {
      double nx = px;
      double ny = py;
      // The last cell has no step after it and keeps the incoming direction, which also avoids
      // reading past the end.
      if (i + 1 < kept.size()) {
        nx = Sign(kept[i + 1].X() - kept[i].X());
        ny = Sign(kept[i + 1].Y() - kept[i].Y());
      }
      if (nx != px || ny != py) {
        // A turn from y to x moves the corner in x here and in z further down, by the same offset.
        if (px == 0 && nx != 0) {
          waypoints[i].x += offset;
        }
        // A turn from x to y flips the offset, so an offset of 0.1 moves the corner's x by -0.1,
        // and later points use the flipped sign until the next such turn.
        if (px != 0 && ny != 0) {
          offset = -offset;
        }
        px = nx;
        py = ny;
      }
    }
    // The shift is across the direction of travel: x when there is no movement in x, z otherwise.
    if (px == 0) {
      waypoints[i].x += offset;
    } else {
      waypoints[i].z += offset;
    }
  }
  return waypoints;
}

void EscapeManMono::Jump(const EscapeManMoveContext& context, platform::Vector3 hole_position,
                         std::function<void()> on_jump, std::function<void()> on_end) {
  const ManJumpAniParam& param = context.Param;
  const platform::Vector3 target =
      hole_position + platform::Vector3{Draw(context.Random, param.minXOffset, param.maxXlOffset),
                                        Draw(context.Random, param.minYOffset, param.maxYOffset), 0};
  const platform::Vector3 start = GetTransform().Position();
  const double height = Draw(context.Random, param.minJumpHeight, param.maxJumpHeight);
  const double along = Draw(context.Random, param.randomMinPosRate, param.randomMaxPosRate);
  // The top of the arc lies a drawn fraction of the way to the target, raised by the height: from
  // x 0 to x 4 with fraction 0.5 it is at x 2 before the small extra offset.
  const platform::Vector3 top =
      start + (target - start) * along +
      platform::Vector3{Draw(context.Random, param.minHeightOffset, param.maxHeightOffset), height, 0};
  // The drawn value is time per unit of height, so higher jumps last longer: height 2 at 0.25
  // takes 0.5 s.
  const double duration = height * Draw(context.Random, param.minJumpDuration, param.maxJumpDuration);
  self_scroller_->StartJump();
  // Called at take-off, before the arc is created, and may be empty.
  if (on_jump) {
    on_jump();
  }
  std::shared_ptr<platform::Sequence> jump = context.Tweens.CreateSequence();
  // This sequence is not returned to anyone, so the board id and the target are what others can
  // find and stop it by.
  jump->SetId(EscapeGameController::kBoardTweenId);
  jump->SetTarget(platform::TweenTarget::Of(GetTransform()));
  std::shared_ptr<platform::Tweener> arc =
      platform::TransformTweens(context.Tweens, GetTransform())
          .MovePath({top, target}, static_cast<float>(duration), platform::PathType::CatmullRom, 10);
  arc->SetEase(platform::EaseType::Linear);
  jump->Append(arc);
  // Fall starts from the completion, so killing the jump midway also means that the fall and
  // on_end may never come.
  jump->OnComplete([this, &context, target, on_end = std::move(on_end)]() mutable {
    self_scroller_->EndJump();
    Fall(context, target, std::move(on_end));
  });
}

void EscapeManMono::Fall(const EscapeManMoveContext& context, platform::Vector3 target,
                         std::function<void()> on_end) {
  const float duration = context.Param.fallDuration;
  const platform::TransformTweens moves(context.Tweens, GetTransform());
  std::shared_ptr<platform::Sequence> fall = context.Tweens.CreateSequence();
  fall->SetId(EscapeGameController::kBoardTweenId);
  fall->SetTarget(platform::TweenTarget::Of(GetTransform()));
  std::shared_ptr<platform::Tweener> drop =
      moves.Move(target + platform::Vector3{0, 0, -kFallDepth}, duration);
  drop->SetEase(platform::EaseType::Linear);
  std::shared_ptr<platform::Tweener> shrink = moves.Scale(kFallScale, duration);
  shrink->SetEase(platform::EaseType::Linear);
  fall->Append(drop);
  // Joined to the drop, so he sinks and shrinks over the same time.
  fall->Join(shrink);
  fall->OnComplete([on_end = std::move(on_end)] {
    if (on_end) {
      on_end();
    }
  });
}

// Waits in real time, then shrinks the gem to nothing and plays the particles. Calling it again
// restarts the wait. The manager is captured by reference and must outlive the delay.
void EscapeManMono::PlayDisappearEffect(platform::TweenManager& tweens) {
  if (disappear_tween_ != nullptr) {
    disappear_tween_->Kill();
  }
  disappear_tween_ = tweens.DelayedCall(kDisappearDelay, [this, &tweens] {
    if (platform::GameObject* gem = gem_.Get()) {
      platform::TransformTweens(tweens, gem->GetTransform()).Scale(0.0, kDisappearDuration);
    }
    ShowDisappearEffects(true);
  });
  disappear_tween_->SetClock(platform::TweenClock::Real);
  disappear_tween_->SetTarget(platform::TweenTarget::Of(*this));
}

// Undoes what PlayDisappearEffect left behind: the gem gets its scale back from zero and the
// particles go off. A man who is still hidden keeps his gem switched off.
void EscapeManMono::ReviveRecover() {
  if (platform::GameObject* gem = gem_.Get()) {
    gem->SetActive(!hidden_);
    gem->GetTransform().SetLocalScale(platform::Vector3::One());
  }
  ShowDisappearEffects(false);
}

std::shared_ptr<platform::Sequence> EscapeManMono::BeginMove(platform::TweenManager& tweens) {
  move_tweens_ = &tweens;
  // The old moves are stopped before the new sequence exists, because that sequence is tied to the
  // same transform and would otherwise be open to the same kill.
  KillMoves();
  std::shared_ptr<platform::Sequence> sequence = tweens.CreateSequence();
  sequence->SetId(EscapeGameController::kBoardTweenId);
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  return sequence;
}

// Lays him out in his cell for a moment, reads the world position and puts him back. This way the
// result includes the extra height OnLayout gives a man on inverse wood.
platform::Vector3 EscapeManMono::CellWorldPosition(EscapeMapMono& map) {
  const platform::Vector3 kept = GetTransform().Position();
  OnLayout(map);
  const platform::Vector3 cell = GetTransform().Position();
  GetTransform().SetPosition(kept);
  return cell;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayPopFromEntrance(
    platform::TweenManager& tweens, EscapeMapMono& map, platform::Vector3 /*entrance_position*/) {
  // He leaves from wherever he stands and at whatever scale he has now; the caller must have
  // placed him at the entrance beforehand.
  std::shared_ptr<platform::Sequence> pop = BeginMove(tweens);
  const platform::Vector3 cell = CellWorldPosition(map);
  const platform::TransformTweens moves(tweens, GetTransform());
  pop->AppendInterval(kPopDelay);
  pop->Append(moves.Scale(1.0, kPopScale));
  // Runs alongside the scaling, and both start after the pop delay.
  pop->Join(moves.Move(cell, kPopMove));
  return pop;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayMultiManAppear(platform::TweenManager& tweens,
                                                                      EscapeMapMono& map,
                                                                      std::function<void()> on_drop_start) {
  std::shared_ptr<platform::Sequence> drop = BeginMove(tweens);
  const platform::Vector3 cell = CellWorldPosition(map);
  // Raised at once, while the sequence is being built, so he already hangs above his cell during
  // the wait.
  GetTransform().SetPosition(cell + platform::Vector3{0, kMultiManDropHeight, 0});
  GetTransform().SetLocalScale(platform::Vector3::One());
  drop->AppendInterval(kMultiManWait);
  drop->AppendCallback(std::move(on_drop_start));
  std::shared_ptr<platform::Tweener> fall =
      platform::TransformTweens(tweens, GetTransform()).Move(cell, kMultiManDrop);
  fall->SetEase(platform::EaseType::OutCubic);
  drop->Append(fall);
  return drop;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayManBombFailEffect(platform::TweenManager& tweens,
                                                                         platform::RandomSource& random) {
  std::shared_ptr<platform::Sequence> scatter = BeginMove(tweens);
  const platform::Vector2 c = random.InsideUnitCircle();
  const double r = random.UniformFloat(0, 1);
  const platform::Vector3 q = random.InsideUnitSphere();
  // Lies between 0.2 and 0.5. Scatter squares it, so the throw reaches at most 0.25 along either
  // axis.
  const double f = (0.4 + 0.6 * r) * 0.5;
  const platform::Vector3 start = GetTransform().Position();
  const platform::TransformTweens moves(tweens, GetTransform());
  scatter->AppendInterval(kBombScatterWait);
  std::shared_ptr<platform::Tweener> throw_off = moves.Move(start + Scatter(f, c), kBombScatterMove);
  throw_off->SetEase(platform::EaseType::OutCubic);
  scatter->Append(throw_off);
  // Inserted at a fixed time rather than appended, so the turn can overlap the throw. Each angle
  // goes up to 720 degrees either way.
  scatter->Insert(kBombScatterTurnAt,
                  moves.Rotate(q * 720.0, kBombScatterMove, platform::RotateMode::Absolute));
  return scatter;
}

// The man is shown at once and the effect starts at once; the returned sequence has no steps of
// its own. The effect's length is timed by hidden_tween_, so do not take the sequence's end for
// the effect's end.
std::shared_ptr<platform::Sequence> EscapeManMono::PlayUnHiddenSequence(platform::TweenManager& tweens) {
  std::shared_ptr<platform::Sequence> reveal = tweens.CreateSequence();
  reveal->SetId(EscapeGameController::kBoardTweenId);
  ShowHidden(false);
  platform::GameObject* effect_parent =
      _hiddenEffect != nullptr ? _hiddenEffect->GetGameObject().Parent() : nullptr;
  if (effect_parent != nullptr) {
    effect_parent->SetActive(true);
    _hiddenEffect->Play();
  }
  if (hidden_tween_ != nullptr) {
    hidden_tween_->Kill();
  }
  // Captures a handle to the effect's parent instead of this object or a raw pointer, so the call
  // does nothing when that parent has been destroyed. Without an effect the handle is empty.
  hidden_tween_ = tweens.DelayedCall(
      kRevealEffectTime, [parent = effect_parent != nullptr ? effect_parent->Handle()
                                                            : platform::WeakHandle<platform::GameObject>{}] {
        if (platform::GameObject* object = parent.Get()) {
          object->SetActive(false);
        }
      });
  hidden_tween_->SetClock(platform::TweenClock::Real);
  hidden_tween_->SetTarget(platform::TweenTarget::Of(*this));
  return reveal;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayReviveFromDeadToGoal(
    const EscapeManFlightContext& context, platform::Vector3 goal_position) {
  return PlayReviveToGoal(context, goal_position);
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayReviveFromStationToGoal(
    const EscapeManFlightContext& context, platform::Vector3 goal_position) {
  return PlayReviveToGoal(context, goal_position);
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayReviveToGoal(const EscapeManFlightContext& context,
                                                                    platform::Vector3 goal_position) {
  platform::RandomSource& random = context.Random;
  std::shared_ptr<platform::Sequence> flight = BeginMove(context.Tweens);
  // An earlier fall or flight may have left him shrunk or turned, so scale, rotation and gem are
  // restored before he takes off.
  GetTransform().SetLocalScale(platform::Vector3::One());
  GetTransform().SetLocalEulerAngles({0, 0, 0});
  ReviveRecover();
  const platform::Vector3 goal =
      goal_position + platform::Vector3{random.UniformFloat(-0.2, 0.2), 0, random.UniformFloat(-0.2, 0.2)};
  const double lift = random.UniformFloat(1, 2);
  // Together with the fixed 0.1 s below he waits 0.15 to 0.25 s, which keeps men revived together
  // from leaving in step.
  flight->AppendInterval(static_cast<float>(random.UniformFloat(0.05, 0.15)));
  flight->AppendInterval(0.1f);
  const platform::TransformTweens moves(context.Tweens, GetTransform());
  const platform::Vector3 start = GetTransform().Position();
  // Halfway to the goal, then raised: from height 0 to height 2 with a lift of 1.5 the top is at
  // 2.5.
  const platform::Vector3 top = start + (goal - start) * 0.5 + platform::Vector3{0, lift, 0};
  flight->Append(moves.MovePath({top, goal}, kReviveFlight, platform::PathType::CatmullRom, 10));
  // Appended, so he shrinks after the flight has ended, and LandInGoal comes after the shrinking.
  flight->Append(moves.Scale(0.7, kReviveShrink));
  flight->OnComplete([this, map = context.Map] { LandInGoal(map); });
  return flight;
}

// The shared flight out of the carrier. It places him there at once, waits, then moves, grows and
// straightens him on the way to land. Callers add their own ending to the returned sequence.
std::shared_ptr<platform::Sequence> EscapeManMono::FlyFromUfo(const EscapeManFlightContext& context,
                                                              platform::Vector3 carrier_position,
                                                              platform::Vector3 land, float total,
                                                              double min_lift, double max_lift,
                                                              bool scale_on_curve) {
  platform::RandomSource& random = context.Random;
  const double wait = random.UniformFloat(0, 0.3);
  const double spare = random.UniformFloat(0, 0.2);
  const double rx = random.UniformFloat(-0.2, 0.2);
  const double rz = random.UniformFloat(-0.2, 0.2);
  std::shared_ptr<platform::Sequence> flight = BeginMove(context.Tweens);
  const platform::Vector3 u = carrier_position + platform::Vector3{rx, 0, rz};
  GetTransform().SetPosition(u);
  // Nearly invisible while he waits inside the carrier; the callback after the wait brings him to
  // 0.4 as he leaves.
  GetTransform().SetLocalScale({0.01, 0.01, 0.01});
  const double a = random.UniformFloat(min_lift, max_lift);
  const double b = random.UniformFloat(0, 0.5);
  const double c = random.UniformFloat(-0.2, 0.2);
  // The wait is taken out of the path, so the whole flight lasts total plus spare: total 1, wait
  // 0.3 and spare 0.1 give a path of 0.8 s and 1.1 s in all. The total must be above 0.3 to keep
  // the path time positive.
  const auto path_time = static_cast<float>(spare + total - wait);
  flight->AppendInterval(static_cast<float>(wait));
  flight->AppendCallback([this] { GetTransform().SetLocalScale({0.4, 0.4, 0.4}); });
  // The climb grows with the height difference: from height 5 to height 1 with a draw of 0.5 he
  // rises to 7.
  const platform::Vector3 rise{u.x + (land.x - u.x) * b, u.y + a * std::abs(u.y - land.y), u.z + c};
  const platform::Vector3 glide{u.x + (land.x - u.x) * 0.4, u.y, u.z + (land.z - u.z) * 0.8};
  const platform::TransformTweens moves(context.Tweens, GetTransform());
  const platform::Ease curve = CurveEase(context.Param.UFO_to_Station_Curve);
  std::shared_ptr<platform::Tweener> path =
      moves.MovePath({rise, glide, land}, path_time, platform::PathType::CatmullRom, 10);
  path->SetEase(curve);
  // Full size is reached after 40% of the path, well before landing.
  std::shared_ptr<platform::Tweener> grow = moves.Scale(0.75, 0.4f * path_time);
  if (scale_on_curve) {
    grow->SetEase(curve);
  }
  flight->Append(path);
  flight->Join(grow);
  flight->Join(moves.Rotate({0, 0, 0}, path_time));
  return flight;
}

// The seat getter is called now for the flight's target and again at the end, so whatever it reads
// must still be there when the flight finishes.
std::shared_ptr<platform::Sequence> EscapeManMono::PlayFromUfoToStation(const EscapeManFlightContext& context,
                                                                        platform::Vector3 carrier_position,
                                                                        const SeatPositionGetter& seat) {
  PlaySlotFall();
  const platform::Vector3 first_seat = seat();
  std::shared_ptr<platform::Sequence> flight =
      FlyFromUfo(context, carrier_position, first_seat, kSeatFlight, 0.5, 1, true);
  // The station row is re-laid out while men fly, so a seat that moved sideways is followed at the end.
  flight->AppendCallback([this, seat, first_seat] {
    const platform::Vector3 now = seat();
    if (std::abs(now.x - first_seat.x) > kSeatSnapDistance) {
      GetTransform().SetPosition(now);
    }
  });
  // Kept so that PlayStationToGoal can wait for this flight if he is sent on before he is seated.
  anim_ufo_to_station_ = flight;
  return flight;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayFromUfoToGoal(const EscapeManFlightContext& context,
                                                                     platform::Vector3 carrier_position,
                                                                     platform::Vector3 goal_enter_position) {
  PlaySlotFall();
  // The spread follows the map's fitted scale: at 0.5 he lands within 0.3 of the entry point in x
  // and in z.
  const double jitter = 0.6 * context.MapAdaptScale;
  const platform::Vector3 land =
      goal_enter_position + platform::Vector3{context.Random.UniformFloat(-jitter, jitter), 0,
                                              context.Random.UniformFloat(-jitter, jitter)};
  std::shared_ptr<platform::Sequence> flight =
      FlyFromUfo(context, carrier_position, land, kGoalFlight, 0.25, 0.5, false);
  flight->OnComplete([this, map = context.Map] { LandInGoal(map); });
  return flight;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayFromUfoToDead(const EscapeManFlightContext& context,
                                                                     platform::Vector3 carrier_position,
                                                                     platform::Vector3 dead_position) {
  PlaySlotFall();
  platform::RandomSource& random = context.Random;
  const platform::Vector2 c = random.InsideUnitCircle();
  // Lies between 0.48 and 0.72, so after squaring in Scatter he rolls at most about 0.52 along
  // either axis.
  const double f = (0.8 + 0.4 * random.UniformFloat(0, 1)) * 0.6;
  const platform::Vector3 q = random.InsideUnitSphere();
  std::shared_ptr<platform::Sequence> flight = BeginMove(context.Tweens);
  const platform::Vector3 start = carrier_position - platform::Vector3{0, 0.2, 0};
  GetTransform().SetPosition(start);
  GetTransform().SetLocalScale({0.1, 0.1, 0.1});
  const platform::Vector3 pool{dead_position.x, kDeadPoolHeight, dead_position.z - kDeadPoolFront};
  // The midpoint in x and z, 0.7 above the carrier, so he hops up before dropping.
  const platform::Vector3 top{start.x + (pool.x - start.x) * 0.5, carrier_position.y + 0.7,
                              carrier_position.z + (pool.z - carrier_position.z) * 0.5};
  const platform::TransformTweens moves(context.Tweens, GetTransform());
  std::shared_ptr<platform::Tweener> drop =
      moves.MovePath({top, pool}, 0.7f, platform::PathType::CatmullRom, 10);
  drop->SetEase(platform::EaseType::InCubic);
  // The steps are placed by absolute time: the drop runs from 0 to 0.7 s, growing from 0.1 to 0.4,
  // the roll from 0.8 to 1.4 and the turn from 1.0 to 1.5. Changing one duration does not move the
  // others.
  flight->Insert(0, drop);
  flight->Insert(0.1f, moves.Scale(0.75, 0.3f));
  std::shared_ptr<platform::Tweener> roll = moves.Move(pool + Scatter(f, c), 0.6f);
  roll->SetEase(platform::EaseType::OutCubic);
  flight->Insert(0.8f, roll);
  flight->Insert(1.0f, moves.Rotate(q * 720.0, 0.5f, platform::RotateMode::Additive));
  return flight;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayStationToGoal(const EscapeManFlightContext& context,
                                                                     platform::Vector3 goal_enter_position) {
  platform::RandomSource& random = context.Random;
  const double jx = random.UniformFloat(-0.2, 0.2);
  const double jz = random.UniformFloat(-0.2, 0.2);
  float seat_left = 0;
  // A man still flying to his seat is not interrupted; the new sequence first waits out the time
  // left. With 0.3 s remaining he departs after 0.45 to 0.55 s. Otherwise any move still running
  // is stopped at once.
  if (anim_ufo_to_station_ != nullptr && anim_ufo_to_station_->IsActive()) {
    seat_left = anim_ufo_to_station_->Remaining();
  } else {
    move_tweens_ = &context.Tweens;
    KillMoves();
  }
  std::shared_ptr<platform::Sequence> flight = context.Tweens.CreateSequence();
  flight->SetTarget(platform::TweenTarget::Of(GetTransform()));
  if (seat_left > 0) {
    flight->AppendInterval(seat_left);
  }
  flight->AppendInterval(static_cast<float>(random.UniformFloat(0.05, 0.15)));
  flight->SetId(EscapeGameController::kBoardTweenId);
  flight->AppendInterval(0.1f);
  const platform::Vector3 from = GetTransform().Position();
  const platform::Vector3 goal = goal_enter_position + platform::Vector3{jx, 0, jz};
  const double lift = random.UniformFloat(1, 2);
  const platform::TransformTweens moves(context.Tweens, GetTransform());
  std::shared_ptr<platform::Tweener> path =
      moves.MovePath({from + (goal - from) * 0.5 + platform::Vector3{0, lift, 0}, goal}, kStationToGoalFlight,
                     platform::PathType::CatmullRom, 10);
  path->SetEase(platform::EaseType::Linear);
  flight->Append(path);
  // Duration is read after the path was appended, so the shrink is placed back from the path's end
  // and overlaps the landing. Adding steps before this line would shift it.
  flight->Insert(flight->Duration() - kStationToGoalShrinkBeforeEnd, moves.Scale(0.7, kReviveShrink));
  flight->OnComplete([this, map = context.Map] { LandInGoal(map); });
  return flight;
}

// Must be called before a goal flight lands, since LandInGoal looks up the box at that moment.
void EscapeManMono::AttachToGoal(EscapeGoalItemMono& goal_item) {
  attached_goal_item_ = &goal_item;
  attached_goal_object_ = goal_item.GetGameObject().Handle();
}

EscapeGoalItemMono* EscapeManMono::AttachedGoalItem() const {
  // The raw pointer is handed out only while the handle still finds the box's object, so a
  // destroyed box gives null.
  return attached_goal_object_.Get() != nullptr ? attached_goal_item_ : nullptr;
}

// The common end of the goal flights. The map lets go of him by id first, then the box receives
// his object, so the two do not hold him at once. Without a map or a live box that step is
// skipped.
void EscapeManMono::LandInGoal(EscapeMapMono* map) {
  if (map != nullptr) {
    map->ReleaseContent(id_);
  }
  if (EscapeGoalItemMono* box = AttachedGoalItem()) {
    box->ReceiveMan(GetGameObject());
  }
}

platform::Task EscapeManMono::SmokeAtEndOfFrame() {
  // The rest runs at the end of the frame, so the puff is placed where he stands then, not where
  // he was when the run completed.
  co_await platform::WaitEndOfFrame{};
  platform::GameObject* parent = GetGameObject().Parent();
  if (factory_ == nullptr || parent == nullptr) {
    co_return;
  }
  // Made beside him under his parent, so the smoke stays in place while he jumps away.
  platform::GameObject* puff = factory_->Loader().Instantiate("Smoke", parent);
  if (puff == nullptr) {
    co_return;
  }
  puff->GetTransform().SetPosition(GetTransform().Position());
  puff->GetTransform().SetLocalScale(platform::Vector3::One());
  if (auto* smoke = puff->GetComponent<SmokeMono>()) {
    smoke->PlaySmokeEffect();
  }
}

void EscapeManMono::OnLayout(EscapeMapMono& map) {
  platform::Vector3 position = map.CalculateTileCoordLocalPosition(cover_);
  if (inverse_wood_) {
    position.y += kInverseWoodHeight;
  }
  GetTransform().SetLocalPosition(position);
}

void EscapeManMono::PlayUnHidden() {
  // Without a tween manager there is nothing to time the effect with, so the state simply
  // switches.
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    PlayUnHiddenSequence(*tweens);
  } else {
    ShowHidden(false);
  }
}

const platform::ShapeRenderer* EscapeManMono::MainShape() const {
  // A hidden man is represented by his cover, anyone else by the gem; the result is null when that
  // model or its shape is absent.
  if (hidden_ && _hiddenGo != nullptr) {
    return _hiddenGo->GetComponentInChildren<platform::ShapeRenderer>(true);
  }
  const platform::GameObject* gem = gem_.Get();
  return gem != nullptr ? gem->GetComponentInChildren<platform::ShapeRenderer>(true) : nullptr;
}

// The gem and the cover are always set to opposite states. The flag is stored as well because
// ReviveRecover and MainShape depend on it later.
void EscapeManMono::ShowHidden(bool hidden) {
  hidden_ = hidden;
  if (platform::GameObject* gem = gem_.Get()) {
    gem->SetActive(!hidden);
  }
  if (_hiddenGo != nullptr) {
    _hiddenGo->SetActive(hidden);
  }
}

}  // namespace escape
