#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/seam/IEscapeProcessFactory.h"

namespace escape::test {

// How the doubles' animations end.
enum class ProcessEndMode {
  // Ends are queued and run by Step() (the engine's next frame) or RunUntilIdle().
  NextStep,
  // Ends are queued; the test runs chosen ones, in any order, with EndPending().
  Manual,
  // Every end runs inside the call that started it (Start, AddTask, SubmitEnd).
  InsideStart,
};

// A made process's label. A tap makes one escape run per man and few tests read their labels, so a run's
// label is kept as its numbers and written out when read.
class ProcessLabel {
 public:
  // Implicit, so that a made label may be given as its text.
  ProcessLabel(std::string text) : text_(std::move(text)) {}
  static ProcessLabel EscapeRun(int action_id, int hole_id, int man_id, int enter_tiles, bool forced);

  std::string Text() const;
  bool StartsWith(const std::string& prefix) const { return Text().starts_with(prefix); }

 private:
  struct EscapeRunNumbers {
    int ActionId = 0;
    int HoleId = 0;
    int ManId = 0;
    int EnterTiles = 0;
    bool Forced = false;
  };

  ProcessLabel() = default;

  std::string text_;
  std::optional<EscapeRunNumbers> run_;
};

// The level scene's animations as deterministic doubles. Every made process is logged; a process ends exactly
// once and never after Kill; a pending end keeps its process alive while it runs.
class ProcessDriver final : public IEscapeProcessFactory {
 public:
  // A level makes a few hundred animations; room for them is taken once.
  explicit ProcessDriver(ProcessEndMode mode) : mode_(mode) { made_.reserve(256); }

  // Runs the ends pending before the call (later ones wait for the next step); how many ran.
  std::size_t Step();
  void RunUntilIdle();
  // Manual: ends pending[index] (oldest first).
  void EndPending(std::size_t index);
  // Manual: ends the newest pending end until none is left.
  void EndAllNewestFirst();
  // Manual: ends the newest pending end whose label starts with prefix; false when there is none.
  bool EndNewestPending(const std::string& prefix);
  std::size_t PendingCount() const { return pending_.size(); }
  // Pending ends and made processes whose labels start with prefix.
  std::size_t PendingCount(const std::string& prefix) const;
  std::size_t MadeCount(const std::string& prefix) const;
  std::vector<std::string> PendingLabels() const;
  // "<kind> <arguments>" per made process, in making order.
  const std::vector<std::string>& Made() const;
  int KilledCount() const { return killed_count_; }

  // Queues fire, or runs it at once in InsideStart mode; keep (the double fire belongs to) lives until fire
  // has run or the queue goes. Used by the doubles.
  void Schedule(ProcessLabel label, std::shared_ptr<void> keep, std::function<void()> fire);
  void CountKill() { ++killed_count_; }

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override;
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectMapToGoal(int goal_id, int man_id, int task_count,
                                                                   int action_id) override;
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectToStation(int sub_station_index, int man_id,
                                                                   int task_count, int action_id) override;
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectFail(int action_id, int man_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateManCollectStationToGoal(
      int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalGroupTurnOut(
      int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalLinkGroupTurnOut(
      int action_id, int link_id, const CalculateTurnInfoResult& result) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateUfoCollect(const std::vector<int>& man_ids, int goal_id,
                                                          int action_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManDeadPoolToGoal(int man_id, int goal_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManStationToGoal(int man_id, int goal_id,
                                                                      int sub_station_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateShowHiddenMan(const std::vector<int>& man_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateEntranceSpawn(const std::vector<int>& man_ids,
                                                             int entrance_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateKeyLockHole(int key_hole_id, int lock_hole_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateBombHole(const std::vector<int>& hole_ids,
                                                        bool revive_mode) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateHoleIce(const std::vector<int>& hole_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateMultiMan(int man_id, int group_id) override;
  std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() override;
  std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>& covers,
                                                 const std::vector<int>& man_ids) override;

  // "<what> <arguments>" per call on the marker lights and the wood views (made, shown, grown), in calling
  // order; they are views, not board animations, so they stay out of Made().
  const std::vector<std::string>& ViewCalls() const { return view_calls_; }
  void WriteViewCall(std::string line) { view_calls_.push_back(std::move(line)); }

 private:
  struct Pending {
    ProcessLabel Label;
    std::shared_ptr<void> Keep;
    std::function<void()> Fire;
  };

  std::shared_ptr<IEscapeOneShotProcess> MakeOneShot(std::string label);
  std::shared_ptr<IEscapeCarrierProcess> MakeCarrier(std::string label);

  ProcessEndMode mode_;
  std::deque<Pending> pending_;
  std::vector<ProcessLabel> made_;
  // Made()'s texts, written out up to the last read.
  mutable std::vector<std::string> made_texts_;
  std::vector<std::string> view_calls_;
  int killed_count_ = 0;
};

}  // namespace escape::test
