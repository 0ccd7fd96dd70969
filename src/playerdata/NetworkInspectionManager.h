#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Singleton.h"

namespace escape {

// What the network check needs from the phone and the screens.
struct NetworkInspectionHooks {
  // The phone's internet reachability; reachable when unset.
  std::function<bool()> is_reachable;
  // The common message box (content key, title key, called once when the player closes it). Without one no
  // box can be shown and the caller's action runs at once.
  std::function<void(const std::string&, const std::string&, std::function<void()>)> open_message_box;
};

// Decides whether an offline player first sees a message box before an action that needs the network. The
// action always runs exactly once: at once, or when the box closes. The boxes shown today are counted in
// UserTrack.PopNetworkBoxCount.
class NetworkInspectionManager final : public Singleton<NetworkInspectionManager> {
 public:
  void SetHooks(NetworkInspectionHooks hooks) { hooks_ = std::move(hooks); }
  // Takes the switch from network_inspection_const.
  void InitData();
  // True when the callback has already run; false when a box was shown and the callback runs when it closes.
  bool CheckNetwork(std::function<void()> have_net_call_back);
  bool IsHaveNetwork() const;

 private:
  friend class Singleton<NetworkInspectionManager>;
  NetworkInspectionManager() = default;

  static std::int64_t LocalNowSeconds();

  NetworkInspectionHooks hooks_;
  bool is_open_inspection_ = false;
  // Local wall-clock seconds of the last box; in memory only.
  std::int64_t last_time_ = 0;
};

}  // namespace escape
