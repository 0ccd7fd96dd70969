/*
 * Stands in for the animations a level asks its factory for, so that a test decides when they end.
 * ProcessDriver logs a label for a board animation and hands out a double that refers back to it.
 * Starting the double passes a closure to Schedule, which fires it at once or queues it with a
 * shared pointer to the double; Step, EndPending and their relatives take entries off that queue.
 * DoubleState decides whether an end may still reach the caller's callback. Light and wood doubles
 * skip the queue and write straight to the view-call log. Doubles hold the driver by reference, so
 * it must outlive them.
 */
#include "ProcessDoubles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

namespace escape::test {

namespace {

// Labels are made for every animation of a tap: digits go straight into the label, without a stream or a
// temporary string.
void AppendInt(std::string& text, int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters, so 12 are enough and the result of
  // to_chars needs no error check.
  std::array<char, 12> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
}

// A label of words and numbers written into a fixed buffer, which becomes a string once.
class LabelWriter {
 public:
  LabelWriter& Word(std::string_view word) {
    // Copies only what still fits: with 90 of the 96 characters used, a word of 13 loses its last
    // 7. size_ therefore never passes the end of the buffer, which keeps this subtraction from
    // wrapping.
    const std::size_t taken = std::min(word.size(), buffer_.size() - size_);
    std::copy_n(word.data(), taken, buffer_.data() + size_);
    size_ += taken;
    return *this;
  }
  LabelWriter& Number(int value) {
    const auto written = std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
    // A number that does not fit leaves size_ where it was, so it is dropped whole and never cut
    // to a different number. Text reads only up to size_, so it does not see what the failed
    // attempt wrote.
    if (written.ec == std::errc()) {
      size_ = static_cast<std::size_t>(written.ptr - buffer_.data());
    }
    return *this;
  }
  std::string Text() const { return std::string(buffer_.data(), size_); }

 private:
  std::array<char, 96> buffer_{};
  std::size_t size_ = 0;
};

// Gives "[3,7]" for the ids 3 and 7, and "[]" for an empty list.
std::string Ids(const std::vector<int>& ids) {
  std::string text = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) {
      text += ',';
    }
    AppendInt(text, ids[i]);
  }
  text += ']';
  return text;
}

// What every double shares: its label, its driver and the once-only end.
class DoubleState {
 public:
  DoubleState(ProcessDriver& driver, ProcessLabel label) : driver_(driver), label_(std::move(label)) {}

  bool IsOver() const { return killed_ || ended_; }
  void Kill() {
    // Only the first Kill of a double that has not ended is counted; killing it again, or after
    // its end, leaves the driver's count alone.
    if (!IsOver()) {
      driver_.CountKill();
    }
    killed_ = true;
  }
  // True the first time, while not killed.
  bool TryEnd() {
    // The flag is set before the caller runs its callback, so a callback that leads back here
    // finds the double already over and cannot end it twice.
    if (IsOver()) {
      return false;
    }
    ended_ = true;
    return true;
  }
  ProcessDriver& Driver() { return driver_; }
  const ProcessLabel& Label() const { return label_; }
  // For a double that schedules once: its label moves to the driver's queue.
  ProcessLabel TakeLabel() { return std::move(label_); }

 private:
  // A reference, not a share: the driver's queue owns doubles through Keep, and the doubles own
  // nothing of the driver.
  ProcessDriver& driver_;
  ProcessLabel label_;
  bool killed_ = false;
  bool ended_ = false;
};

class ManEscapeToHoleDouble final : public IManEscapeToHoleProcess,
                                    public std::enable_shared_from_this<ManEscapeToHoleDouble> {
 public:
  ManEscapeToHoleDouble(ProcessDriver& driver, ProcessLabel label) : state_(driver, std::move(label)) {}

  // The callbacks stay with the double, so that the queued end holds no more than the double itself.
  void Start(std::function<void()> on_jump, std::function<void()> on_end) override {
    on_jump_ = std::move(on_jump);
    on_end_ = std::move(on_end);
    // The closure captures a bare this, which stays valid because the shared pointer passed beside
    // it keeps the double alive until the closure has run. shared_from_this needs the double to be
    // owned by a shared_ptr already, hence the make_shared in the driver.
    state_.Driver().Schedule(state_.TakeLabel(), shared_from_this(), [this] {
      // TryEnd alone would hold back only on_end_; this check also keeps a killed run from
      // jumping.
      if (state_.IsOver()) {
        return;
      }
      on_jump_();
      // Asked after the jump, because on_jump_ may itself kill this double, and then on_end_ must
      // not follow.
      if (state_.TryEnd()) {
        on_end_();
      }
    });
  }
  void Kill() override { state_.Kill(); }

 private:
  DoubleState state_;
  std::function<void()> on_jump_;
  std::function<void()> on_end_;
};

class OneShotDouble final : public IEscapeOneShotProcess, public std::enable_shared_from_this<OneShotDouble> {
 public:
  OneShotDouble(ProcessDriver& driver, ProcessLabel label) : state_(driver, std::move(label)) {}

  void Start(std::function<void()> on_end) override {
    on_end_ = std::move(on_end);
    // No check is needed before TryEnd here, since the end is the only callback: a double killed
    // while queued still fires, but does nothing.
    state_.Driver().Schedule(state_.TakeLabel(), shared_from_this(), [this] {
      if (state_.TryEnd()) {
        on_end_();
      }
    });
  }
  void Kill() override { state_.Kill(); }

 private:
  DoubleState state_;
  std::function<void()> on_end_;
};

// Ends once SubmitEnd has been called and no task is open, whichever comes last. With two tasks
// and an early SubmitEnd, open_tasks_ goes 2, 1, 0, and the second task's end queues the carrier's
// own end as a separate entry.
class CarrierDouble final : public IEscapeCarrierProcess, public std::enable_shared_from_this<CarrierDouble> {
 public:
  CarrierDouble(ProcessDriver& driver, ProcessLabel label) : state_(driver, std::move(label)) {}

  void AddTask(const CarrierTask& task, std::function<void()> on_task_end) override {
    // Counted before Schedule, because in InsideStart mode the task ends, and is subtracted again,
    // inside that very call.
    ++open_tasks_;
    // The label is read and not taken, as it serves again for further tasks and for the end. A
    // queued task reads like "to goal 2 man 7 tasks 1 action 3 task 0 man 7", so the carrier's own
    // label is a prefix that finds its tasks and its end alike.
    state_.Driver().Schedule(state_.Label().Text() + " task " + std::to_string(task.TaskIndex) + " man " +
                                 std::to_string(task.ManId),
                             shared_from_this(), [this, on_task_end = std::move(on_task_end)] {
                               if (state_.IsOver()) {
                                 return;
                               }
                               --open_tasks_;
                               // Runs before TryFinish, so a callback that adds another task
                               // raises open_tasks_ again and holds the end back, and one that
                               // kills the carrier stops it altogether.
                               on_task_end();
                               TryFinish();
                             });
  }
  void SubmitEnd(std::function<void()> on_end) override {
    on_end_ = std::move(on_end);
    submitted_ = true;
    TryFinish();
  }
  void Kill() override { state_.Kill(); }

 private:
  void TryFinish() {
    // finishing_ covers the time between queueing the end and firing it, when state_ is not over
    // yet; without it a second SubmitEnd in that gap would queue a second end.
    if (!submitted_ || open_tasks_ > 0 || finishing_ || state_.IsOver()) {
      return;
    }
    finishing_ = true;
    state_.Driver().Schedule(state_.Label().Text() + " end", shared_from_this(), [this] {
      if (state_.TryEnd()) {
        on_end_();
      }
    });
  }

  DoubleState state_;
  int open_tasks_ = 0;
  bool submitted_ = false;
  bool finishing_ = false;
  std::function<void()> on_end_;
};

// Has no end to schedule and no state of its own: a call becomes a line in the driver's view log
// at once, in any end mode.
class MultiManLightDouble final : public IMultiManLightProcess {
 public:
  explicit MultiManLightDouble(ProcessDriver& driver) : driver_(driver) {}
  void CreateMultiLight(const TileCoord& coord, int man_id, int group_id) override {
    driver_.WriteViewCall("light " + coord.ToString() + " man " + std::to_string(man_id) + " group " +
                          std::to_string(group_id));
  }
  void RemoveMultiLightsByGroup(int group_id) override {
    driver_.WriteViewCall("lights off group " + std::to_string(group_id));
  }
  void ClearAll() override { driver_.WriteViewCall("lights cleared"); }

 private:
  ProcessDriver& driver_;
};

class ManWoodDouble final : public IManWoodProcess {
 public:
  ManWoodDouble(ProcessDriver& driver, std::string label) : driver_(driver), label_(std::move(label)) {}
  void InitShow() override { driver_.WriteViewCall(label_ + " shown"); }
  void OnAllManRemoved() override { driver_.WriteViewCall(label_ + " grows"); }

 private:
  ProcessDriver& driver_;
  std::string label_;
};

}  // namespace

ProcessLabel ProcessLabel::EscapeRun(int action_id, int hole_id, int man_id, int enter_tiles, bool forced) {
  ProcessLabel label;
  label.run_ = EscapeRunNumbers{action_id, hole_id, man_id, enter_tiles, forced};
  return label;
}

std::string ProcessLabel::Text() const {
  // Only EscapeRun sets run_; a label built from a string has just its text.
  if (!run_) {
    return text_;
  }
  // The longest run label fits the writer's 96 characters: the words take 45 with " forced", and
  // four numbers of at most 11 characters take 44, 89 together.
  LabelWriter label;
  label.Word("escape action ").Number(run_->ActionId).Word(" hole ").Number(run_->HoleId);
  label.Word(" man ").Number(run_->ManId).Word(" enter tiles ").Number(run_->EnterTiles);
  if (run_->Forced) {
    label.Word(" forced");
  }
  return label.Text();
}

std::size_t ProcessDriver::Step() {
  // Counted up front, so that ends queued by the ones fired here wait for the next call. With two
  // pending, of which the first queues a third, this returns 2 and leaves one.
  std::size_t due = pending_.size();
  std::size_t ran = 0;
  // The second condition matters when a fired end takes entries off the queue itself, leaving
  // fewer than were counted.
  while (due-- > 0 && !pending_.empty()) {
    // Moved out and popped before firing, since the closure may add to or empty the queue. The
    // local also holds the double's shared pointer until Fire has returned.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    next.Fire();
    ++ran;
  }
  return ran;
}

void ProcessDriver::RunUntilIdle() {
  // Returns only when a step leaves nothing behind, so chains such as a carrier's tasks followed
  // by its end are run to their last link.
  while (!pending_.empty()) {
    Step();
  }
}

void ProcessDriver::EndPending(std::size_t index) {
  // at() throws std::out_of_range for an index past the queue. The entry leaves the queue before
  // it fires, so later entries move down by one: after ending index 0, the former index 1 is index
  // 0.
  Pending chosen = std::move(pending_.at(index));
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
  chosen.Fire();
}

void ProcessDriver::EndAllNewestFirst() {
  while (!pending_.empty()) {
    // The size is read anew each time, so an end queued by the one just fired is the newest and
    // runs before the older ones.
    EndPending(pending_.size() - 1);
  }
}

bool ProcessDriver::EndNewestPending(const std::string& prefix) {
  // The decrement sits in the condition so that the unsigned index stops cleanly at zero: for
  // three entries it visits 2, 1, 0, and for none it visits nothing.
  for (std::size_t index = pending_.size(); index-- > 0;) {
    if (pending_[index].Label.StartsWith(prefix)) {
      EndPending(index);
      // Has to leave the loop here, as the fired end may have changed the queue that index refers
      // to.
      return true;
    }
  }
  return false;
}

// Prefixes are compared as plain text: "to goal 1" also finds "to goal 12 man 3", while "to goal 1
// " with its closing space does not.
std::size_t ProcessDriver::PendingCount(const std::string& prefix) const {
  return static_cast<std::size_t>(
      std::count_if(pending_.begin(), pending_.end(),
                    [&prefix](const Pending& pending) { return pending.Label.StartsWith(prefix); }));
}

std::size_t ProcessDriver::MadeCount(const std::string& prefix) const {
  return static_cast<std::size_t>(std::count_if(
      made_.begin(), made_.end(), [&prefix](const ProcessLabel& label) { return label.StartsWith(prefix); }));
}

std::vector<std::string> ProcessDriver::PendingLabels() const {
  std::vector<std::string> labels;
  for (const Pending& pending : pending_) {
    labels.push_back(pending.Label.Text());
  }
  return labels;
}

const std::vector<std::string>& ProcessDriver::Made() const {
  // Writes out only the labels made since the last read: with five made and three texts present,
  // it adds indexes 3 and 4. This relies on made_ being only ever appended to. The returned
  // reference is to the growing cache, so a later call can add to what a caller still holds.
  for (std::size_t index = made_texts_.size(); index < made_.size(); ++index) {
    made_texts_.push_back(made_[index].Text());
  }
  return made_texts_;
}

void ProcessDriver::Schedule(ProcessLabel label, std::shared_ptr<void> keep, std::function<void()> fire) {
  // Nothing reaches the queue in this mode, so Step returns 0 and the pending counts stay at zero.
  // The callback runs while the caller is still inside Start, AddTask or SubmitEnd.
  if (mode_ == ProcessEndMode::InsideStart) {
    fire();
    return;
  }
  pending_.emplace_back(std::move(label), std::move(keep), std::move(fire));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::MakeOneShot(std::string label) {
  // Logged on creation, not on Start, so Made also lists processes that were never started. The
  // copy must come before the label is moved into the double.
  made_.push_back(label);
  return std::make_shared<OneShotDouble>(*this, std::move(label));
}

std::shared_ptr<IEscapeCarrierProcess> ProcessDriver::MakeCarrier(std::string label) {
  made_.push_back(label);
  return std::make_shared<CarrierDouble>(*this, std::move(label));
}

std::shared_ptr<IManEscapeToHoleProcess> ProcessDriver::CreateManEscapeToHole(
    int action_id, int hole_id, int man_id, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    bool force_to_goal) {
  // Keeps only the number of enter tiles, not the tiles. Its text reads like "escape action 1 hole
  // 5 man 7 enter tiles 3 forced", the last word only when forced.
  ProcessLabel label = ProcessLabel::EscapeRun(action_id, hole_id, man_id,
                                               static_cast<int>(enter_tiles.size()), force_to_goal);
  made_.push_back(label);
  return std::make_shared<ManEscapeToHoleDouble>(*this, std::move(label));
}

std::shared_ptr<IEscapeCarrierProcess> ProcessDriver::CreateManCollectMapToGoal(int goal_id, int man_id,
                                                                                int task_count,
                                                                                int action_id) {
  return MakeCarrier("to goal " + std::to_string(goal_id) + " man " + std::to_string(man_id) + " tasks " +
                     std::to_string(task_count) + " action " + std::to_string(action_id));
}

std::shared_ptr<IEscapeCarrierProcess> ProcessDriver::CreateManCollectToStation(int sub_station_index,
                                                                                int man_id, int task_count,
                                                                                int action_id) {
  return MakeCarrier("to station " + std::to_string(sub_station_index) + " man " + std::to_string(man_id) +
                     " tasks " + std::to_string(task_count) + " action " + std::to_string(action_id));
}

std::shared_ptr<IEscapeCarrierProcess> ProcessDriver::CreateManCollectFail(int action_id, int man_id) {
  return MakeCarrier("to dead pool action " + std::to_string(action_id) + " man " + std::to_string(man_id));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateManCollectStationToGoal(
    int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) {
  return MakeOneShot("station to goal action " + std::to_string(action_id) + " station " +
                     std::to_string(sub_station_id) + " goal " + std::to_string(goal_id) + " men " +
                     Ids(man_ids));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateGoalGroupTurnOut(
    int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) {
  return MakeOneShot("lane turn-out action " + std::to_string(action_id) + " lane " +
                     std::to_string(lane_id) + " entries " + std::to_string(entries.size()));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateGoalLinkGroupTurnOut(
    int action_id, int link_id, const CalculateTurnInfoResult&) {
  // The turn result is not part of the label, so two calls that differ only in it read the same in
  // Made.
  return MakeOneShot("link turn-out action " + std::to_string(action_id) + " link " +
                     std::to_string(link_id));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateUfoCollect(const std::vector<int>& man_ids,
                                                                       int goal_id, int action_id) {
  return MakeOneShot("ufo action " + std::to_string(action_id) + " goal " + std::to_string(goal_id) +
                     " men " + Ids(man_ids));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateReviveManDeadPoolToGoal(int man_id, int goal_id) {
  return MakeOneShot("revive pool man " + std::to_string(man_id) + " goal " + std::to_string(goal_id));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateReviveManStationToGoal(int man_id, int goal_id,
                                                                                   int sub_station_id) {
  return MakeOneShot("revive station man " + std::to_string(man_id) + " goal " + std::to_string(goal_id) +
                     " station " + std::to_string(sub_station_id));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateShowHiddenMan(const std::vector<int>& man_ids) {
  return MakeOneShot("reveal men " + Ids(man_ids));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateEntranceSpawn(const std::vector<int>& man_ids,
                                                                          int entrance_id) {
  return MakeOneShot("entrance " + std::to_string(entrance_id) + " men " + Ids(man_ids));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateKeyLockHole(int key_hole_id, int lock_hole_id) {
  return MakeOneShot("key hole " + std::to_string(key_hole_id) + " lock hole " +
                     std::to_string(lock_hole_id));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateBombHole(const std::vector<int>& hole_ids,
                                                                     bool revive_mode) {
  return MakeOneShot("bomb holes " + Ids(hole_ids) + (revive_mode ? " revive" : ""));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateHoleIce(const std::vector<int>& hole_ids) {
  return MakeOneShot("hole ice " + Ids(hole_ids));
}

std::shared_ptr<IEscapeOneShotProcess> ProcessDriver::CreateMultiMan(int man_id, int group_id) {
  return MakeOneShot("multi man " + std::to_string(man_id) + " group " + std::to_string(group_id));
}

std::shared_ptr<IMultiManLightProcess> ProcessDriver::CreateMultiManLight() {
  return std::make_shared<MultiManLightDouble>(*this);
}

std::shared_ptr<IManWoodProcess> ProcessDriver::CreateManWood(const std::vector<TileCoord>& covers,
                                                              const std::vector<int>& man_ids) {
  // Named after the first cover tile only, so covers must not be empty: front() on an empty vector
  // is undefined.
  std::string label = "wood " + covers.front().ToString() + " men " + Ids(man_ids);
  view_calls_.push_back(label + " made");
  return std::make_shared<ManWoodDouble>(*this, std::move(label));
}

}  // namespace escape::test
