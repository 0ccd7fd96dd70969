#include "levelscene/views/EscapeManMono.h"

#include <algorithm>
#include <cmath>

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeManMoveContext.h"
#include "levelscene/views/EscapeManSelfScrollComponent.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {
namespace {

double Draw(platform::RandomSource& random, double min, double max) {
  return random.UniformFloat(std::min(min, max), std::max(min, max));
}

// The man's colour in the shade its model's part is drawn in (white: the colour itself).
platform::Color Shaded(platform::Color color, platform::Color shade) {
  return {color.r * shade.r, color.g * shade.g, color.b * shade.b, color.a * shade.a};
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The first cell, every cell where the step direction changes, and the last.
std::vector<TileCoord> KeepTurns(const std::vector<TileCoord>& path) {
  std::vector<TileCoord> kept;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const bool inner = i > 0 && i + 1 < path.size();
    if (inner && path[i].X() - path[i - 1].X() == path[i + 1].X() - path[i].X() &&
        path[i].Y() - path[i - 1].Y() == path[i + 1].Y() - path[i].Y()) {
      continue;
    }
    kept.push_back(path[i]);
  }
  return kept;
}

platform::Ease CurveEase(const std::vector<platform::Vector2>& keys) {
  std::vector<platform::Keyframe> frames;
  for (const platform::Vector2& key : keys) {
    frames.push_back({static_cast<float>(key.x), static_cast<float>(key.y), 0, 0});
  }
  return platform::Ease(platform::AnimationCurve(std::move(frames)));
}

}  // namespace

void EscapeManMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) {
  const auto& man = dynamic_cast<const EscapeTileContent_Man&>(data);
  id_ = man.GetContentId();
  color_id_ = man.ColorId();
  cover_ = man.Cover();
  inverse_wood_ = man.InverseWood();
  const EscapeColorConfig::Item& item = factory.Colors().Get(color_id_);
  if (_gemModelPos != nullptr) {
    if (platform::GameObject* gem = factory.CreateGemModel(item, *_gemModelPos)) {
      gem->GetTransform().SetLocalEulerAngles({EscapeMapDefine::GemGlobalRotate.X,
                                               EscapeMapDefine::GemGlobalRotate.Y,
                                               EscapeMapDefine::GemGlobalRotate.Z});
      for (platform::ShapeRenderer* shape : gem->GetComponentsInChildren<platform::ShapeRenderer>(true)) {
        shape->SetColor(Shaded(item.Color, shape->GetColor()));
      }
      gem_ = gem->Handle();
    }
  }
  self_scroller_ = GetGameObject().GetComponent<EscapeManSelfScrollComponent>();
  if (self_scroller_ == nullptr) {
    self_scroller_ = GetGameObject().AddComponent<EscapeManSelfScrollComponent>();
  }
  ShowHidden(man.IsHidden());
  SetClickEnable(true, "default");
}

void EscapeManMono::SetClickEnable(bool b, const std::string& reason) {
  AbsEscapeTileContentMono::SetClickEnable(b, reason);
  if (auto* collider = GetGameObject().GetComponent<platform::Collider>()) {
    collider->SetEnabled(ClickEnable());
  }
}

void EscapeManMono::OnRelease() {
  KillMoves();
  if (disappear_tween_ != nullptr) {
    disappear_tween_->Kill();
    disappear_tween_.reset();
  }
}

void EscapeManMono::KillMoves() {
  if (move_tweens_ != nullptr) {
    platform::TransformTweens(*move_tweens_, GetTransform()).Kill();
  }
}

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
  for (std::size_t i = 1; i < kept.size(); ++i) {
    cells += std::abs(kept[i].X() - kept[i - 1].X()) + std::abs(kept[i].Y() - kept[i - 1].Y());
  }
  const double spare = context.Random.UniformFloat(0, 0.1);
  const double duration = kept.size() < 2 ? std::max(grid, spare) : std::max(grid, grid * cells + spare);
  std::vector<platform::Vector3> waypoints = Waypoints(context, kept);
  self_scroller_->StartRun();
  std::shared_ptr<platform::Tweener> move =
      platform::TransformTweens(context.Tweens, GetTransform())
          .MovePath(std::move(waypoints), static_cast<float>(duration), platform::PathType::Linear, 10);
  move->SetEase(CurveEase(param.moveAnimCurve));
  move->OnComplete([this] { self_scroller_->StopRun(); });
  run->Append(move);
  run->AppendCallback(jump);
  return run;
}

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
  double px = waypoints[0].x - start.x;
  double py = waypoints[0].z - start.z;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (i > 0) {
      double nx = px;
      double ny = py;
      if (i + 1 < kept.size()) {
        nx = Sign(kept[i + 1].X() - kept[i].X());
        ny = Sign(kept[i + 1].Y() - kept[i].Y());
      }
      if (nx != px || ny != py) {
        if (px == 0 && nx != 0) {
          waypoints[i].x += offset;
        }
        if (px != 0 && ny != 0) {
          offset = -offset;
        }
        px = nx;
        py = ny;
      }
    }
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
  const platform::Vector3 top =
      start + (target - start) * along +
      platform::Vector3{Draw(context.Random, param.minHeightOffset, param.maxHeightOffset), height, 0};
  const double duration = height * Draw(context.Random, param.minJumpDuration, param.maxJumpDuration);
  self_scroller_->StartJump();
  if (on_jump) {
    on_jump();
  }
  std::shared_ptr<platform::Sequence> jump = context.Tweens.CreateSequence();
  jump->SetId(EscapeGameController::kBoardTweenId);
  jump->SetTarget(platform::TweenTarget::Of(GetTransform()));
  std::shared_ptr<platform::Tweener> arc =
      platform::TransformTweens(context.Tweens, GetTransform())
          .MovePath({top, target}, static_cast<float>(duration), platform::PathType::CatmullRom, 10);
  arc->SetEase(platform::EaseType::Linear);
  jump->Append(arc);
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
  fall->Join(shrink);
  fall->OnComplete([on_end = std::move(on_end)] {
    if (on_end) {
      on_end();
    }
  });
}

void EscapeManMono::PlayDisappearEffect(platform::TweenManager& tweens) {
  if (disappear_tween_ != nullptr) {
    disappear_tween_->Kill();
  }
  disappear_tween_ = tweens.DelayedCall(kDisappearDelay, [this, &tweens] {
    if (platform::GameObject* gem = gem_.Get()) {
      platform::TransformTweens(tweens, gem->GetTransform()).Scale(0.0, kDisappearDuration);
    }
  });
  disappear_tween_->SetClock(platform::TweenClock::Real);
  disappear_tween_->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeManMono::ReviveRecover() {
  if (platform::GameObject* gem = gem_.Get()) {
    gem->SetActive(!hidden_);
    gem->GetTransform().SetLocalScale(platform::Vector3::One());
  }
}

std::shared_ptr<platform::Sequence> EscapeManMono::BeginMove(platform::TweenManager& tweens) {
  move_tweens_ = &tweens;
  KillMoves();
  std::shared_ptr<platform::Sequence> sequence = tweens.CreateSequence();
  sequence->SetId(EscapeGameController::kBoardTweenId);
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  return sequence;
}

platform::Vector3 EscapeManMono::CellWorldPosition(EscapeMapMono& map) {
  const platform::Vector3 kept = GetTransform().Position();
  OnLayout(map);
  const platform::Vector3 cell = GetTransform().Position();
  GetTransform().SetPosition(kept);
  return cell;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayPopFromEntrance(
    platform::TweenManager& tweens, EscapeMapMono& map, platform::Vector3 /*entrance_position*/) {
  std::shared_ptr<platform::Sequence> pop = BeginMove(tweens);
  const platform::Vector3 cell = CellWorldPosition(map);
  const platform::TransformTweens moves(tweens, GetTransform());
  pop->AppendInterval(kPopDelay);
  pop->Append(moves.Scale(1.0, kPopScale));
  pop->Join(moves.Move(cell, kPopMove));
  return pop;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayMultiManAppear(platform::TweenManager& tweens,
                                                                      EscapeMapMono& map,
                                                                      std::function<void()> on_drop_start) {
  std::shared_ptr<platform::Sequence> drop = BeginMove(tweens);
  const platform::Vector3 cell = CellWorldPosition(map);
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
  const double f = (0.4 + 0.6 * r) * 0.5;
  const auto spread = [f](double value) {
    return f * f * (value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0) * std::sqrt(std::abs(value));
  };
  const platform::Vector3 start = GetTransform().Position();
  const platform::TransformTweens moves(tweens, GetTransform());
  scatter->AppendInterval(kBombScatterWait);
  std::shared_ptr<platform::Tweener> throw_off =
      moves.Move(start + platform::Vector3{spread(c.x), 0, spread(c.y)}, kBombScatterMove);
  throw_off->SetEase(platform::EaseType::OutCubic);
  scatter->Append(throw_off);
  scatter->Insert(kBombScatterTurnAt,
                  moves.Rotate(q * 720.0, kBombScatterMove, platform::RotateMode::Absolute));
  return scatter;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayUnHiddenSequence(platform::TweenManager& tweens) {
  std::shared_ptr<platform::Sequence> reveal = tweens.CreateSequence();
  reveal->SetId(EscapeGameController::kBoardTweenId);
  ShowHidden(false);
  return reveal;
}

std::shared_ptr<platform::Sequence> EscapeManMono::PlayReviveToGoal(platform::TweenManager& tweens,
                                                                    platform::RandomSource& random,
                                                                    platform::Vector3 goal_position) {
  std::shared_ptr<platform::Sequence> flight = BeginMove(tweens);
  GetTransform().SetLocalScale(platform::Vector3::One());
  GetTransform().SetLocalEulerAngles({0, 0, 0});
  ReviveRecover();
  const platform::Vector3 goal =
      goal_position + platform::Vector3{random.UniformFloat(-0.2, 0.2), 0, random.UniformFloat(-0.2, 0.2)};
  const double lift = random.UniformFloat(1, 2);
  flight->AppendInterval(static_cast<float>(random.UniformFloat(0.05, 0.15)));
  flight->AppendInterval(0.1f);
  const platform::TransformTweens moves(tweens, GetTransform());
  // The path starts where he is once his wait is over, so a box that moved meanwhile is still reached.
  const platform::Vector3 start = GetTransform().Position();
  const platform::Vector3 top = start + (goal - start) * 0.5 + platform::Vector3{0, lift, 0};
  flight->Append(moves.MovePath({top, goal}, kReviveFlight, platform::PathType::CatmullRom, 10));
  flight->Append(moves.Scale(0.7, kReviveShrink));
  return flight;
}

void EscapeManMono::OnLayout(EscapeMapMono& map) {
  platform::Vector3 position = map.CalculateTileCoordLocalPosition(cover_);
  if (inverse_wood_) {
    position.y += kInverseWoodHeight;
  }
  GetTransform().SetLocalPosition(position);
}

void EscapeManMono::PlayUnHidden() {
  ShowHidden(false);
}

const platform::ShapeRenderer* EscapeManMono::MainShape() const {
  if (hidden_ && _hiddenGo != nullptr) {
    return _hiddenGo->GetComponentInChildren<platform::ShapeRenderer>(true);
  }
  const platform::GameObject* gem = gem_.Get();
  return gem != nullptr ? gem->GetComponentInChildren<platform::ShapeRenderer>(true) : nullptr;
}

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
