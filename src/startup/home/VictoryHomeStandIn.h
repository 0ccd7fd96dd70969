#pragma once

#include <string>

#include "platform/core/IFrameUpdater.h"

namespace platform {
class Engine;
}

namespace escape {

// Stands in for the victory screen until it is built: a won level moves the player's level on and, after
// the victory screen's delay, returns home through the level flow, as the screen's home button does.
class VictoryHomeStandIn final : public platform::IFrameUpdater {
 public:
  static constexpr double kDelaySeconds = 0.7;

  explicit VictoryHomeStandIn(platform::Engine& engine);
  ~VictoryHomeStandIn() override;
  VictoryHomeStandIn(const VictoryHomeStandIn&) = delete;
  VictoryHomeStandIn& operator=(const VictoryHomeStandIn&) = delete;

  void FrameUpdate(const platform::Clock& clock) override;
  std::string UpdaterName() const override { return "VictoryHomeStandIn"; }

 private:
  platform::Engine& engine_;
  // The level whose win was handled, so each win goes home once.
  int handled_level_ = 0;
  double waited_ = -1;
};

}  // namespace escape
