#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace escape {

// One entry of the sound table. After a play the entry is blocked for `interval` seconds of real time,
// counted on the clock rather than by a timer, so that no killed timer or paused game can block a sound for
// good.
struct AudioInfo {
  std::string tip;  // a note for the table's editors
  std::shared_ptr<const platform::AudioClip> Clip;
  double interval = 0;  // 0: never blocked
  double Volume = 1;

  bool IsReady(double now_seconds) const { return now_seconds >= ready_at_; }
  // Starts the replay block at `now_seconds`.
  void Waiting(double now_seconds) {
    if (interval != 0) {
      ready_at_ = now_seconds + interval;
    }
  }
  void SetWaitingTrue() { ready_at_ = -std::numeric_limits<double>::infinity(); }

 private:
  double ready_at_ = -std::numeric_limits<double>::infinity();
};

using AudioInfoDictionary = std::map<std::string, AudioInfo, std::less<>>;

}  // namespace escape
