/*
 * Replaces the scene side of the buffs, so that tests can read what was asked of the views and
 * decide when an explosion ends. RecordingBufScene creates the views and bomb processes and keeps
 * a shared pointer to each, which lets a test reach them later. The views write to the scene's log
 * through a reference, so the scene must outlive their use. Ends of effects are stored callbacks
 * that fire once.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/buff/EscapeScoredBufData.h"
#include "puzzle/seam/IEscapeBufSceneFactory.h"

namespace escape::test {

// A buff view that writes every call into a shared log, prefixed by its creation index
// ("0:DecreaseScore(1)=2"), and keeps its own counter as the real view does.
class RecordingBufView final : public IEscapeMapBufMono {
 public:
  RecordingBufView(std::vector<std::string>& log, int index) : log_(log), index_(index) {}

  void OnCreate(const IEscapeBufData& buf) override {
    // The cast is unchecked, so the buff passed in must derive from EscapeScoredBufData.
    counter_ = static_cast<const EscapeScoredBufData&>(buf).OriginScore();
    Write("OnCreate");
  }
  void OnLayout() override { Write("OnLayout"); }
  void Enter() override { Write("Enter"); }
  int DecreaseScore(int count) override {
    counter_ = std::max(counter_ - count, 0);
    Write("DecreaseScore(" + std::to_string(count) + ")=" + std::to_string(counter_));
    return counter_;
  }
  void Exit() override { Write("Exit"); }
  void PlayBombEffect(std::function<void()> on_complete) override {
    Write("PlayBombEffect");
    bomb_effect_end_ = std::move(on_complete);
  }

  // Ends the explosion started by PlayBombEffect.
  void EndBombEffect() {
    // Moved out and cleared before the call, so a callback that starts another effect does not
    // have its new callback wiped.
    auto end = std::move(bomb_effect_end_);
    bomb_effect_end_ = nullptr;
    if (end) {
      end();
    }
  }

 private:
  void Write(const std::string& call) { log_.push_back(std::to_string(index_) + ":" + call); }

  std::vector<std::string>& log_;
  int index_;
  int counter_ = 0;
  std::function<void()> bomb_effect_end_;
};

// An explosion that reports preset failing tiles; it ends inside Start when ends_at_once, else by hand.
class FakeManBombProcess final : public IManBombProcess {
 public:
  void Init(const std::vector<TileCoord>& coords_to_check) override { checked = coords_to_check; }
  std::vector<TileCoord> Start(std::function<void()> on_end) override {
    end_ = std::move(on_end);
    if (ends_at_once) {
      End();
    }
    // With ends_at_once the end callback has already run here, before the caller receives the
    // failing tiles.
    return fail_man_coords;
  }
  void Kill() override {
    killed = true;
    // Without its callback a later End does nothing, so a killed explosion cannot report
    // completion.
    end_ = nullptr;
  }
  void End() {
    auto end = std::move(end_);
    end_ = nullptr;
    if (end) {
      end();
    }
  }

  std::vector<TileCoord> fail_man_coords;
  bool ends_at_once = false;
  std::vector<TileCoord> checked;
  bool killed = false;

 private:
  std::function<void()> end_;
};

class RecordingBufScene final : public IEscapeBufSceneFactory {
 public:
  std::shared_ptr<IEscapeMapBufMono> CreateTileBuf(const IEscapeBufData&) override {
    views.push_back(std::make_shared<RecordingBufView>(log, static_cast<int>(views.size())));
    return views.back();
  }
  std::shared_ptr<IManBombProcess> CreateManBombProcess() override {
    processes.push_back(std::make_shared<FakeManBombProcess>());
    // Both presets are copied at creation, so a test must set them before the process is
    // requested.
    processes.back()->fail_man_coords = next_fail_man_coords;
    processes.back()->ends_at_once = next_ends_at_once;
    return processes.back();
  }

  std::vector<std::string> log;
  std::vector<std::shared_ptr<RecordingBufView>> views;
  std::vector<std::shared_ptr<FakeManBombProcess>> processes;
  std::vector<TileCoord> next_fail_man_coords;
  bool next_ends_at_once = false;
};

}  // namespace escape::test
