#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/search/EscapePathManager.h"

namespace platform {
class GameObject;
class ParticleSystem;
class RandomSource;
class Sequence;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeGoalItemMono;
class EscapeManSelfScrollComponent;
struct EscapeManFlightContext;
struct EscapeManMoveContext;

// One man: a gem of his colour on his cell, or the grey cover while he is hidden. His moves are tween
// sequences tagged "EscapeAnim" on his transform; the caller that starts one may kill it.
class EscapeManMono final : public AbsEscapeTileContentMono {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr double kInverseWoodHeight = 0.8;
  // A man whose path search gives nothing waits this long on his tile before he jumps.
  static constexpr float kNoPathWait = 0.2f;
  static constexpr double kFallDepth = 0.3;
  static constexpr double kFallScale = 0.1;
  static constexpr float kDisappearDelay = 1.0f;
  static constexpr float kDisappearDuration = 0.15f;
  static constexpr float kPopDelay = 0.2f;
  static constexpr float kPopScale = 0.2f;
  static constexpr float kPopMove = 0.3f;
  static constexpr double kMultiManDropHeight = 5.0;
  static constexpr float kMultiManWait = 0.3f;
  static constexpr float kMultiManDrop = 0.6f;
  static constexpr float kBombScatterWait = 0.2f;
  static constexpr float kBombScatterMove = 1.0f;
  static constexpr float kBombScatterTurnAt = 0.5f;
  static constexpr float kReviveFlight = 0.5f;
  static constexpr float kReviveShrink = 0.2f;
  static constexpr float kRevealEffectTime = 1.5f;
  static constexpr float kSlotFallDelay = 0.1f;
  static constexpr float kSeatFlight = 0.55f;
  static constexpr float kGoalFlight = 0.7f;
  static constexpr double kSeatSnapDistance = 0.1;
  static constexpr double kDeadPoolHeight = 0.3;
  static constexpr double kDeadPoolFront = 0.4;
  static constexpr float kStationToGoalFlight = 0.5f;
  static constexpr float kStationToGoalShrinkBeforeEnd = 0.4f;
  using SeatPositionGetter = std::function<platform::Vector3()>;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  // Kills his moves and his pending fade.
  void OnRelease() override;
  void PlayUnHidden() override;
  void SetClickEnable(bool b, const std::string& reason) override;

  // Runs him along his path to the hole's edge and makes him jump in: on_jump as the jump starts, on_end
  // once he has dropped inside. A man the path search cannot route jumps from his tile after kNoPathWait.
  // The returned run is the first of his sequences; KillMoves stops all of them.
  std::shared_ptr<platform::Sequence> PlayEscapeToHole(
      const EscapeManMoveContext& context, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
      int hole_id, platform::Vector3 hole_position, std::function<void()> on_jump,
      std::function<void()> on_end);
  // Every tween on his transform, without completing.
  void KillMoves();
  // After kDisappearDelay of real time his gem shrinks away.
  void PlayDisappearEffect(platform::TweenManager& tweens);
  // His gem back at scale 1.
  void ReviveRecover();

  // The board-event and revive moves; each returns its sequence, tagged "EscapeAnim" on his transform.
  // Out of an entrance at entrance_position onto his cell: scale and move at once after kPopDelay.
  std::shared_ptr<platform::Sequence> PlayPopFromEntrance(platform::TweenManager& tweens, EscapeMapMono& map,
                                                          platform::Vector3 entrance_position);
  // Dropped from kMultiManDropHeight above his cell; on_drop_start runs as the drop begins.
  std::shared_ptr<platform::Sequence> PlayMultiManAppear(platform::TweenManager& tweens, EscapeMapMono& map,
                                                         std::function<void()> on_drop_start);
  // Thrown off his cell by a man bomb.
  std::shared_ptr<platform::Sequence> PlayManBombFailEffect(platform::TweenManager& tweens,
                                                            platform::RandomSource& random);
  // His cover goes and his gem shows; an empty sequence.
  std::shared_ptr<platform::Sequence> PlayUnHiddenSequence(platform::TweenManager& tweens);
  // The carrier flights, from the carrier at carrier_position: to his seat (total d + kSeatFlight with d
  // drawn in [0, 0.2]; he snaps to the seat when it moved sideways meanwhile), into the attached box
  // (d + kGoalFlight; the box receives him on landing) and into the dead pool (1.5 s).
  std::shared_ptr<platform::Sequence> PlayFromUfoToStation(const EscapeManFlightContext& context,
                                                           platform::Vector3 carrier_position,
                                                           const SeatPositionGetter& seat);
  std::shared_ptr<platform::Sequence> PlayFromUfoToGoal(const EscapeManFlightContext& context,
                                                        platform::Vector3 carrier_position,
                                                        platform::Vector3 goal_enter_position);
  std::shared_ptr<platform::Sequence> PlayFromUfoToDead(const EscapeManFlightContext& context,
                                                        platform::Vector3 carrier_position,
                                                        platform::Vector3 dead_position);
  // From his seat into the attached box; waits for a seat flight that still runs.
  std::shared_ptr<platform::Sequence> PlayStationToGoal(const EscapeManFlightContext& context,
                                                        platform::Vector3 goal_enter_position);
  // A revive's flights into the attached box whose enter point is goal_position.
  std::shared_ptr<platform::Sequence> PlayReviveFromDeadToGoal(const EscapeManFlightContext& context,
                                                               platform::Vector3 goal_position);
  std::shared_ptr<platform::Sequence> PlayReviveFromStationToGoal(const EscapeManFlightContext& context,
                                                                  platform::Vector3 goal_position);
  // The box that receives him at the end of a flight into a box; callers attach it before such a flight.
  void AttachToGoal(EscapeGoalItemMono& goal_item);
  // Null while none is attached or once it is gone.
  EscapeGoalItemMono* AttachedGoalItem() const;
  EscapeManSelfScrollComponent* SelfScroller() const { return self_scroller_; }
  std::string_view KindName() const override { return "man"; }
  const platform::ShapeRenderer* MainShape() const override;

  int ColorId() const { return color_id_; }
  bool IsHidden() const { return hidden_; }

  platform::GameObject* _gemModelPos = nullptr;
  platform::GameObject* _hiddenGo = nullptr;
  platform::ParticleSystem* _hiddenEffect = nullptr;
  std::vector<platform::ParticleSystem*> _disappearEffect;

 private:
  void ShowHidden(bool hidden);
  // Kills his moves and starts an empty "EscapeAnim" sequence on his transform.
  std::shared_ptr<platform::Sequence> BeginMove(platform::TweenManager& tweens);
  platform::Vector3 CellWorldPosition(EscapeMapMono& map);
  void Jump(const EscapeManMoveContext& context, platform::Vector3 hole_position,
            std::function<void()> on_jump, std::function<void()> on_end);
  void Fall(const EscapeManMoveContext& context, platform::Vector3 target, std::function<void()> on_end);
  std::vector<platform::Vector3> Waypoints(const EscapeManMoveContext& context,
                                           const std::vector<TileCoord>& kept) const;
  platform::Task SmokeAtEndOfFrame();
  // The seat and goal flights differ in their times, lift and landing.
  std::shared_ptr<platform::Sequence> FlyFromUfo(const EscapeManFlightContext& context,
                                                 platform::Vector3 carrier_position, platform::Vector3 land,
                                                 float total, double min_lift, double max_lift,
                                                 bool scale_on_curve);
  std::shared_ptr<platform::Sequence> PlayReviveToGoal(const EscapeManFlightContext& context,
                                                       platform::Vector3 goal_position);
  // The map lets him go and the attached box keeps him.
  void LandInGoal(EscapeMapMono* map);
  void ShowDisappearEffects(bool on);

  int id_ = 0;
  int color_id_ = 0;
  TileCoord cover_;
  bool hidden_ = false;
  bool inverse_wood_ = false;
  platform::WeakHandle<platform::GameObject> gem_;
  EscapeManSelfScrollComponent* self_scroller_ = nullptr;
  platform::TweenManager* move_tweens_ = nullptr;
  EscapeComponentFactory* factory_ = nullptr;
  std::shared_ptr<platform::Tween> disappear_tween_;
  std::shared_ptr<platform::Tween> hidden_tween_;
  std::shared_ptr<platform::Sequence> anim_ufo_to_station_;
  EscapeGoalItemMono* attached_goal_item_ = nullptr;
  platform::WeakHandle<platform::GameObject> attached_goal_object_;
};

}  // namespace escape
