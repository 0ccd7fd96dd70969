#pragma once

#include <memory>
#include <vector>

#include "platform/core/RandomSource.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/seam/EscapeLevelSeam.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape {

class EscapeBufManager;
class EscapeContentInputService;
class EscapeHoleService;
class EscapeManOnMapService;
class EscapeStationCollectMapContentService;
class EscapeGoalCollectStationService;
class EscapeGoalCollectMapContentService;
class EscapeManAfterHoleDispatchService;
class EscapeGoalTurnToNextService;
class EscapeVictoryService;
class EscapeCollectManToDeadPoolService;
class EscapeFailService;
class EscapeReviveService;
class HiddenManService;
class EscapeMapEntranceService;
class EscapeHoleLockService;
class EscapeUpDownBarrierService;
class EscapePropService_StationPlus;
class EscapePropService_Rainbow;
class EscapePropService_UFO;
class EscapeBombService;
class EscapeHoleIceService;
class EscapeMultiManService;
class EscapeManWoodService;
class EscapeBoxIceService;

// The rule services of one level, created, initialised and released in one fixed order; each reaches its
// siblings, the model and the level scene through this container. One container per level: the facade makes
// it once the model and the board views exist and releases it when the level's logic is torn down. It may be
// released from inside a process callback, but must only be destroyed outside every rule call.
class EscapeService {
 public:
  class ISubService {
   public:
    virtual ~ISubService() = default;
    virtual void Init(EscapeService& parent) = 0;
    // Kills the service's processes without their ends, empties its tables, removes its listeners. Safe to
    // repeat, and on a service whose Init never ran.
    virtual void Release() = 0;
  };

  class IHasMapContentProcessService {
   public:
    virtual ~IHasMapContentProcessService() = default;
    // True from the start of one of the service's board animations until it has reported its end.
    virtual bool HasMapContentProcessRunning() const = 0;
  };

  // The model and the buffs must be loaded; data, path_manager, bufs and the seam's members must outlive the
  // container.
  EscapeService(EscapeDataManager& data, EscapePathManager& path_manager, EscapeBufManager& bufs,
                EscapeLevelSeam seam);
  ~EscapeService();
  EscapeService(const EscapeService&) = delete;
  EscapeService& operator=(const EscapeService&) = delete;

  // Creates the services in order, then initialises them in the same order, then builds the multi-man groups.
  // Throws when the seam is incomplete or a service's Init throws (the later ones stay uninitialised).
  void Init();
  // Releases every service in creation order; repeatable, also from inside a service's own callback.
  void Release();
  // True from the start of the first Release on.
  bool IsReleased() const { return is_releasing_ || is_released_; }
  // Asks the animating services in creation order.
  bool IsMapContentProcessRunning() const;

  // Appends the service to the creation order, and to the animating ones when it animates.
  void AddSubServer(ISubService& service);

  EscapeDataManager& Data() const { return data_; }
  EscapePathManager& PathManager() const { return path_manager_; }
  EscapeBufManager& Bufs() const { return bufs_; }
  // The level's draws, seeded from the seam's RandomSeed.
  platform::RandomSource& Random() { return random_; }
  const EscapeLevelSeam& Seam() const { return seam_; }

  EscapeContentInputService& Input() const { return *input_; }
  EscapeHoleService& Hole() const { return *hole_; }
  EscapeManOnMapService& ManOnMap() const { return *man_on_map_; }
  EscapeManAfterHoleDispatchService& ManAfterHoleDispatch() const { return *man_after_hole_dispatch_; }
  EscapeStationCollectMapContentService& StationCollectMapContent() const {
    return *station_collect_map_content_;
  }
  EscapeGoalCollectMapContentService& GoalCollectMapContent() const { return *goal_collect_map_content_; }
  EscapeCollectManToDeadPoolService& DeadPoolCollectMapContent() const {
    return *dead_pool_collect_map_content_;
  }
  EscapeGoalCollectStationService& GoalCollectStation() const { return *goal_collect_station_; }
  EscapeGoalTurnToNextService& GoalTurnToNext() const { return *goal_turn_to_next_; }
  EscapeVictoryService& Victory() const { return *victory_; }
  EscapeFailService& Fail() const { return *fail_; }
  EscapeReviveService& Revive() const { return *revive_; }
  HiddenManService& HiddenMan() const { return *hidden_man_; }
  EscapeMapEntranceService& MapEntrance() const { return *map_entrance_; }
  EscapeHoleLockService& HoleLock() const { return *hole_lock_; }
  EscapeUpDownBarrierService& UpDownBarrier() const { return *up_down_barrier_; }
  EscapePropService_StationPlus& PropStationPlus() const { return *prop_station_plus_; }
  EscapePropService_Rainbow& PropRainbow() const { return *prop_rainbow_; }
  EscapePropService_UFO& PropUfo() const { return *prop_ufo_; }
  EscapeBombService& Bomb() const { return *bomb_; }
  EscapeHoleIceService& HoleIce() const { return *hole_ice_; }
  EscapeMultiManService& MultiMan() const { return *multi_man_; }
  EscapeManWoodService& ManWood() const { return *man_wood_; }
  EscapeBoxIceService& BoxIce() const { return *box_ice_; }

  // Every service in creation order.
  const std::vector<ISubService*>& Services() const { return services_; }

 private:
  template <typename T>
  void Create(std::unique_ptr<T>& slot);
  void PostInit();

  EscapeDataManager& data_;
  EscapePathManager& path_manager_;
  EscapeBufManager& bufs_;
  EscapeLevelSeam seam_;
  platform::RandomSource random_;

  std::unique_ptr<EscapeContentInputService> input_;
  std::unique_ptr<EscapeHoleService> hole_;
  std::unique_ptr<EscapeManOnMapService> man_on_map_;
  std::unique_ptr<EscapeManAfterHoleDispatchService> man_after_hole_dispatch_;
  std::unique_ptr<EscapeStationCollectMapContentService> station_collect_map_content_;
  std::unique_ptr<EscapeGoalCollectMapContentService> goal_collect_map_content_;
  std::unique_ptr<EscapeCollectManToDeadPoolService> dead_pool_collect_map_content_;
  std::unique_ptr<EscapeGoalCollectStationService> goal_collect_station_;
  std::unique_ptr<EscapeGoalTurnToNextService> goal_turn_to_next_;
  std::unique_ptr<EscapeVictoryService> victory_;
  std::unique_ptr<EscapeFailService> fail_;
  std::unique_ptr<EscapeReviveService> revive_;
  std::unique_ptr<HiddenManService> hidden_man_;
  std::unique_ptr<EscapeMapEntranceService> map_entrance_;
  std::unique_ptr<EscapeHoleLockService> hole_lock_;
  std::unique_ptr<EscapeUpDownBarrierService> up_down_barrier_;
  std::unique_ptr<EscapePropService_StationPlus> prop_station_plus_;
  std::unique_ptr<EscapePropService_Rainbow> prop_rainbow_;
  std::unique_ptr<EscapePropService_UFO> prop_ufo_;
  std::unique_ptr<EscapeBombService> bomb_;
  std::unique_ptr<EscapeHoleIceService> hole_ice_;
  std::unique_ptr<EscapeMultiManService> multi_man_;
  std::unique_ptr<EscapeManWoodService> man_wood_;
  std::unique_ptr<EscapeBoxIceService> box_ice_;

  std::vector<ISubService*> services_;
  std::vector<IHasMapContentProcessService*> has_map_content_process_services_;
  bool is_releasing_ = false;
  bool is_released_ = false;
};

}  // namespace escape
