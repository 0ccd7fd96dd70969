#pragma once

#include <memory>

namespace escape {

class AdServicesEndScreenAds;
class EscapeEndScreens;
class GameServices;
class LevelHudServices;

// Hands the level's end screens what the app runs: the ads and analytics of the start-up's services, the
// rules' answer to whether a revive can change the board, the store page, the fail screen's offer banners
// and the rating prompt on won levels; and lets the HUD's coin shop and settings open them. The screens, the
// HUD services and the services outlive it.
class EndScreenWiring {
 public:
  EndScreenWiring();
  ~EndScreenWiring();
  EndScreenWiring(const EndScreenWiring&) = delete;
  EndScreenWiring& operator=(const EndScreenWiring&) = delete;

  // Without services the screens keep their log-only ads and analytics.
  void Wire(EscapeEndScreens& screens, LevelHudServices& hud, GameServices* services);

 private:
  std::unique_ptr<AdServicesEndScreenAds> ads_;
};

}  // namespace escape
