#pragma once

#include <functional>
#include <vector>

#include "levelscene/screens/EndScreenContext.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/EntranceLevelExits.h"
#include "levelscene/screens/IEscapeLevelScreens.h"
#include "levelscene/screens/UnavailableEndScreenAds.h"

namespace escape {

class EscapeSceneResLoader;
class TrackEvent;

// The level's screens with its end: the victory, fail and revive dialogs and the pause, retry, stamina and
// coin-shop dialogs around them. Everything is passed on to the inner screens (the HUD or the bare board
// UI) as well. The dialogs are made from the loader's templates and placed on the layers of LayerController.
// Inner screens and loader outlive it, and so does everything handed to the setters.
class EscapeEndScreens final : public IEscapeLevelScreens {
 public:
  using LevelWonListener = std::function<void(const LevelSuccInfo&)>;

  EscapeEndScreens(IEscapeLevelScreens& inner, EscapeSceneResLoader& loader);

  // Null: the ads answer "fail" at once.
  void SetAds(IEndScreenAds* ads);
  // Null: the screens' analytics events are only logged.
  void SetTrackEvent(TrackEvent* events) { track_.SetEvents(events); }
  // Null: the level flow's transitions.
  void SetExits(IEndScreenExits* exits);
  // Whether the level flow can open a home screen; until one exists a quit starts a level instead.
  void SetHomeAvailable(std::function<bool()> has_home) { flow_exits_.SetHomeAvailable(std::move(has_home)); }
  // Whether a revive can change the board; empty: it can. The revive for coins or by ad is offered only then.
  void SetStorePage(std::function<void(GameShopUI&, bool)> open) { context_.OpenStorePage = std::move(open); }
  void SetFailBanners(std::function<FailBannerControl*(GameFailUI&)> open) {
    context_.OpenFailBanners = std::move(open);
  }
  // Told of every won level at the win, before its victory screen's delay.
  void AddLevelWonListener(LevelWonListener listener) { level_won_listeners_.push_back(std::move(listener)); }
  // Told of every won level when its victory screen opens.
  void AddVictoryScreenListener(LevelWonListener listener) {
    victory_screen_listeners_.push_back(std::move(listener));
  }

  // The HUD's settings button; nothing unless a level is running.
  void OpenSettings();
  // The coin shop for too few coins.
  void OpenCoinShop();
  // The stamina refill; callback runs after a refill. In a level, closing it without one goes home.
  void OpenStaminaBuy(std::function<void()> callback, bool is_in_game);

  TouchInputReader* InputReader() override { return inner_.InputReader(); }
  EscapeWorldAdaptUIPosition* WorldAdaptUIPosition() override { return inner_.WorldAdaptUIPosition(); }
  void ShowLevel(int level, LevelHardClass difficulty) override { inner_.ShowLevel(level, difficulty); }
  void OpenHardLevelTip(LevelHardClass difficulty) override { inner_.OpenHardLevelTip(difficulty); }
  // The result's analytics and the won level's listeners, at once.
  void OnLevelWon(const LevelSuccInfo& info) override;
  void OnLevelFailed(GameFailType fail_type) override;
  void OpenVictoryScreen(const LevelSuccInfo& info) override;
  void OpenFailScreen(GameFailType fail_type) override;
  void OnLevelLoaded(const FinalLoadedLevelConfig& config) override;
  void OnLevelStarted() override { inner_.OnLevelStarted(); }
  void OnLevelUnloading() override { inner_.OnLevelUnloading(); }

 private:
  static bool HasLayers(const char* screen);
  static void Tell(const std::vector<LevelWonListener>& listeners, const LevelSuccInfo& info);

  IEscapeLevelScreens& inner_;
  UnavailableEndScreenAds no_ads_;
  EntranceLevelExits flow_exits_;
  EndScreenTrack track_;
  EndScreenContext context_;
  std::vector<LevelWonListener> level_won_listeners_;
  std::vector<LevelWonListener> victory_screen_listeners_;
};

}  // namespace escape
