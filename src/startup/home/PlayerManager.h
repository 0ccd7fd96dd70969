#pragma once

namespace escape {

// The developer tools' restart: the open dialogs, the pending pop-ups and the home shell go, the records,
// user labels and configuration tables are forgotten, and a second later the loading screen runs the start-up
// sequence again.
class PlayerManager {
 public:
  static constexpr double kReloadDelaySeconds = 1.0;

  static void ReloadGame();
};

}  // namespace escape
