/*
 * Test doubles for the two seams through which the start-up leaves for a level or for home; they
 * count calls and keep callbacks but start nothing.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "startup/seam/IHomeShell.h"
#include "startup/seam/ILevelLaunch.h"

namespace escape::testing {

// Remembers the launch callbacks; the test starts or fails the level.
class LevelLaunchDouble final : public ILevelLaunch {
 public:
  void StartGame_FromLv1Launch(std::function<void()> on_started, std::function<void()> on_failed) override {
    ++launches;
    // Neither callback runs here, and a second launch replaces the pair kept from the first.
    started = std::move(on_started);
    failed = std::move(on_failed);
  }
  int launches = 0;
  std::function<void()> started;
  std::function<void()> failed;
};

class HomeShellDouble final : public IHomeShell {
 public:
  void Create() override { ++opened; }
  void Close() override { ++closed; }
  // Compares totals, so Create, Close, Create gives 2 > 1 and reads as open.
  bool IsOpen() const override { return opened > closed; }
  int opened = 0;
  int closed = 0;
};

}  // namespace escape::testing
