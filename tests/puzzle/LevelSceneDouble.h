#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "puzzle/seam/EscapeLevelSeam.h"

namespace escape::test {

// The level scene's facade, sounds, statistics, analytics, player, tasks and hole views as one recording
// double. Every call the rules make is written to Journal() in order.
class LevelSceneDouble final : public IEscapeGameController,
                               public IEscapeAudio,
                               public IEscapeDataStatistics,
                               public IEscapeTrackEvent,
                               public IEscapePlayerProgress,
                               public IEscapeLevelTasks,
                               public IEscapeMapView,
                               public IEscapeGoalView,
                               public IEscapeStationView,
                               public IEscapeWorldZoneView {
 public:
  LevelSceneDouble();
  ~LevelSceneDouble() override;

  // The seam over this double and the given processes; with_views false leaves the board without views.
  EscapeLevelSeam Seam(IEscapeProcessFactory& processes, bool with_views = true);

  const std::vector<std::string>& Journal() const { return journal_; }
  // The journal lines that start with prefix.
  std::vector<std::string> JournalOf(const std::string& prefix) const;
  void ClearJournal() { journal_.clear(); }
  const std::set<std::string>& LockReasons() const { return lock_reasons_; }
  InputActionInfoRecorder& Recorder() { return recorder_; }

  void SetPlayerLevel(int level) { player_level_ = level; }
  // Runs inside PerformSuccess, as the facade tears the level's logic down there.
  void SetOnSuccess(std::function<void()> on_success) { on_success_ = std::move(on_success); }
  void SetPropGuiding(bool guiding) { prop_guiding_ = guiding; }
  // Views are made on first use; a released one is gone for good.
  void SetHoleViews(bool with_hole_views) { with_hole_views_ = with_hole_views; }
  platform::Engine& Engine() { return engine_; }

  void SetInteractEnable(bool enable, const std::string& reason) override;
  void WaitFail(GameFailType fail_type) override;
  void ShowRevive(GameFailType fail_type) override;
  void PerformSuccess(const LevelSuccInfo& info) override;
  void PlayManDisappear() override;
  InputActionInfoRecorder& ActionRecorder() override { return recorder_; }
  int NewActionId() override { return ++last_action_id_; }

  void PlaySound(const std::string& key) override;
  void AddValidStep(int count) override;
  void AddPropUseCount(PropType type, int count) override;
  void Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                      const std::string& track_area_info) override;
  int Level() const override { return player_level_; }
  void WinLevel(int won_level) override;
  bool IsPropGuiding() const override { return prop_guiding_; }
  platform::TaskHandle StartTask(platform::Task task) override;

  IEscapeContentView* FindContentView(int content_id) override;
  IEscapeHoleView* FindHoleView(int hole_id) override;
  IEscapeBarrierView* FindBarrierView(int barrier_id) override;
  void ReleaseContent(int content_id) override;
  IEscapeGoalItemView* GetItemById(int lane_id, int box_id) override;

  void RuntimeAddSubStation32(int sub_station_id) override;
  void DestroyAllUfoViews() override;
  void ReviveRecoverAllMen() override;
  void ResetManView(int man_id) override;

  void Write(std::string line) { journal_.push_back(std::move(line)); }

 private:
  class ViewDouble;
  class BoxViewDouble;
  class TaskHost final : public platform::Component {};

  std::vector<std::string> journal_;
  std::set<std::string> lock_reasons_;
  InputActionInfoRecorder recorder_;
  int player_level_ = 10;
  int last_action_id_ = 0;
  std::function<void()> on_success_;
  bool prop_guiding_ = false;
  bool with_hole_views_ = true;
  std::map<int, std::unique_ptr<ViewDouble>> views_;
  std::set<int> released_views_;
  std::map<int, std::unique_ptr<BoxViewDouble>> box_views_;
  platform::Engine engine_;
  TaskHost* task_host_ = nullptr;
};

}  // namespace escape::test
