#pragma once

#include <nlohmann/json.hpp>

#include "startup/seam/IHomeShell.h"

namespace escape {

// The home shell the start-up and the level flow open and close: AppMainScene on the main layer.
class HomeShell final : public IHomeShell {
 public:
  void Create() override;
  void Close() override;
  bool IsOpen() const override;

  // What the home screen shows, for run reports: {"open": false} without a shell, else its tab, the start
  // button's text and window rectangle (pixels from the top left), the coin and energy counters.
  static nlohmann::ordered_json Report();
};

}  // namespace escape
