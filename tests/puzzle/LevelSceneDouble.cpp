/*
 * Plays the level scene's side of the seam and turns the rules' calls into text lines in one
 * journal, so a test can compare the order of sounds, views, statistics and locks with each other.
 * Seam hands out this one object for every role but the processes. View objects are made when
 * first asked for and write back to their owner's journal. Beside the journal it keeps a little
 * real state that answers later calls: lock reasons, the player's level and the ids of released
 * views.
 */
#include "LevelSceneDouble.h"

#include <memory>

#include "platform/core/GameObject.h"

namespace escape::test {

// Serves as hole view and barrier view at once, so an id has one view whichever finder is asked.
// The prefix is built once: a click on id 7 is written as "view 7 click".
class LevelSceneDouble::ViewDouble final : public IEscapeHoleView, public IEscapeBarrierView {
 public:
  ViewDouble(LevelSceneDouble& owner, int id) : owner_(owner), prefix_("view " + std::to_string(id) + " ") {}

  void PlayClickEff() override { owner_.Write(prefix_ + "click"); }
  void PlayUnHidden() override { owner_.Write(prefix_ + "unhidden"); }
  void UpdateLimitUI() override { owner_.Write(prefix_ + "limit"); }
  void UpdateSecondLayerHoleUI() override { owner_.Write(prefix_ + "second layer"); }
  void PlayLimitOverHidden() override { owner_.Write(prefix_ + "limit over"); }
  void PlaySecondLayerHoleHidden() override { owner_.Write(prefix_ + "second layer over"); }
  void PlayRainbowEff() override { owner_.Write(prefix_ + "rainbow"); }
  void DecreaseIceLimit(int count) override { owner_.Write(prefix_ + "ice -" + std::to_string(count)); }
  void UpdateBombLimitUI(bool init_mode, bool has_man) override {
    owner_.Write(prefix_ + "bomb " + (init_mode ? "init " : "") + (has_man ? "men" : "none"));
  }
  void SetBarrierUp(bool up, bool animated) override {
    owner_.Write(prefix_ + (up ? "up" : "down") + (animated ? " animated" : ""));
  }

 private:
  LevelSceneDouble& owner_;
  std::string prefix_;
};

// Lines start with box and lane, as in "box 3 lane 1 ice now 4" for PlayIceScoreUpdate(4).
class LevelSceneDouble::BoxViewDouble final : public IEscapeGoalItemView {
 public:
  BoxViewDouble(LevelSceneDouble& owner, int lane_id, int box_id)
      : owner_(owner), prefix_("box " + std::to_string(box_id) + " lane " + std::to_string(lane_id) + " ") {}

  void InitializeIce(int remain) override { owner_.Write(prefix_ + "ice " + std::to_string(remain)); }
  void PlayIceScoreUpdate(int remain) override {
    owner_.Write(prefix_ + "ice now " + std::to_string(remain));
  }
  void PlayIceUnlock() override { owner_.Write(prefix_ + "ice breaks"); }

 private:
  LevelSceneDouble& owner_;
  std::string prefix_;
};

LevelSceneDouble::LevelSceneDouble() {
  // StartTask needs a component to run tasks on, so one is put on an object of the double's own
  // engine. The pointer is borrowed; nothing here deletes it.
  task_host_ = engine_.CreateObject("WorldZone").AddComponent<TaskHost>();
}

// Defined here because the maps hold unique_ptr to ViewDouble and BoxViewDouble, which are
// incomplete types in the header and cannot be destroyed there.
LevelSceneDouble::~LevelSceneDouble() = default;

EscapeLevelSeam LevelSceneDouble::Seam(IEscapeProcessFactory& processes, bool with_views) {
  EscapeLevelSeam seam;
  seam.Controller = this;
  seam.Processes = &processes;
  // Null view roles differ from SetHoleViews(false), which keeps the map view but makes its
  // finders return null.
  seam.MapView = with_views ? this : nullptr;
  seam.Audio = this;
  seam.Statistics = this;
  seam.Tracking = this;
  seam.Tasks = this;
  seam.Player = this;
  seam.GoalView = with_views ? this : nullptr;
  seam.StationView = with_views ? this : nullptr;
  seam.WorldZone = with_views ? this : nullptr;
  return seam;
}

// End the prefix with a space when it holds an id: "view 1" also matches "view 12 click".
std::vector<std::string> LevelSceneDouble::JournalOf(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : journal_) {
    if (line.starts_with(prefix)) {
      lines.push_back(line);
    }
  }
  return lines;
}

void LevelSceneDouble::SetInteractEnable(bool enable, const std::string& reason) {
  if (enable) {
    // Reasons form a set, so locking twice for one reason needs a single unlock. Unlocking a
    // reason that is not held changes nothing but is still journaled.
    lock_reasons_.erase(reason);
  } else {
    lock_reasons_.insert(reason);
  }
  Write(std::string(enable ? "unlock " : "lock ") + reason);
}

void LevelSceneDouble::WaitFail(GameFailType fail_type) {
  // Takes the lock without a "lock" line. It stays until SetInteractEnable(true, "wait_revive").
  lock_reasons_.insert("wait_revive");
  Write("wait fail " + std::to_string(static_cast<int>(fail_type)));
}

void LevelSceneDouble::ShowRevive(GameFailType fail_type) {
  lock_reasons_.insert("wait_revive");
  Write("show revive " + std::to_string(static_cast<int>(fail_type)));
}

void LevelSceneDouble::PerformSuccess(const LevelSuccInfo& info) {
  Write("success level " + std::to_string(info.Level));
  // The line above is written first, so it stands ahead of whatever the callback causes.
  if (on_success_) {
    on_success_();
  }
}

void LevelSceneDouble::WinLevel(int won_level) {
  player_level_ = won_level + 1;
  Write("player level " + std::to_string(player_level_));
}

void LevelSceneDouble::PlayManDisappear() {
  Write("men disappear");
}

void LevelSceneDouble::PlaySound(const std::string& key) {
  Write("sound " + key);
}

void LevelSceneDouble::AddValidStep(int count) {
  Write("valid step " + std::to_string(count));
}

void LevelSceneDouble::AddPropUseCount(PropType type, int count) {
  Write("prop use " + std::string(PropTypeName(type)) + " " + std::to_string(count));
}

void LevelSceneDouble::Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                                      const std::string& track_area_info) {
  Write(std::string("swap ") + (has_man ? "men" : "nobody") + " colour " + std::to_string(color_id) +
        " count " + std::to_string(trigger_man_count) + " area '" + track_area_info + "'");
}

platform::TaskHandle LevelSceneDouble::StartTask(platform::Task task) {
  return task_host_->StartTask(std::move(task));
}

IEscapeContentView* LevelSceneDouble::FindContentView(int content_id) {
  return FindHoleView(content_id);
}

IEscapeHoleView* LevelSceneDouble::FindHoleView(int hole_id) {
  // Checked before the map is touched, so a released id does not get a fresh view.
  if (!with_hole_views_ || released_views_.contains(hole_id)) {
    return nullptr;
  }
  auto& view = views_[hole_id];
  if (!view) {
    view = std::make_unique<ViewDouble>(*this, hole_id);
  }
  return view.get();
}

IEscapeBarrierView* LevelSceneDouble::FindBarrierView(int barrier_id) {
  // FindHoleView makes the view if needed. The pointer is then taken from the map, because the
  // hole interface it returns does not convert to the barrier interface.
  return FindHoleView(barrier_id) != nullptr ? views_[barrier_id].get() : nullptr;
}

void LevelSceneDouble::ReleaseContent(int content_id) {
  // Erasing destroys the view, so pointers to it obtained earlier must not be used afterwards.
  released_views_.insert(content_id);
  views_.erase(content_id);
  Write("release view " + std::to_string(content_id));
}

IEscapeGoalItemView* LevelSceneDouble::GetItemById(int lane_id, int box_id) {
  // Keyed by box id alone; the lane in the prefix is the one given at the first request.
  auto& view = box_views_[box_id];
  if (!view) {
    view = std::make_unique<BoxViewDouble>(*this, lane_id, box_id);
  }
  return view.get();
}

void LevelSceneDouble::RuntimeAddSubStation32(int sub_station_id) {
  Write("station view adds " + std::to_string(sub_station_id));
}

void LevelSceneDouble::DestroyAllUfoViews() {
  Write("carrier views destroyed");
}

void LevelSceneDouble::ReviveRecoverAllMen() {
  Write("men recover");
}

void LevelSceneDouble::ResetManView(int man_id) {
  Write("man view reset " + std::to_string(man_id));
}

}  // namespace escape::test
