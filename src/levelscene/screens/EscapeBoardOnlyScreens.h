#pragma once

#include <string>
#include <vector>

#include "levelscene/screens/IEscapeLevelScreens.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/seam/IEscapeAudio.h"
#include "puzzle/seam/IEscapeDataStatistics.h"
#include "puzzle/seam/IEscapePlayerProgress.h"
#include "puzzle/seam/IEscapeTrackEvent.h"

namespace platform {
class GameObject;
}

namespace escape {

class EscapeSceneResLoader;

// The level's surroundings while the HUD, the screens, the statistics and the analytics are not built yet:
// the board's touch area and bands from the template "EscapeUI/LevelBoardUI", and a log line for every
// screen, sound and record the level asks for. The player's level is kept in memory.
class EscapeBoardOnlyScreens final : public IEscapeLevelScreens,
                                     public IEscapeAudio,
                                     public IEscapeDataStatistics,
                                     public IEscapeTrackEvent,
                                     public IEscapePlayerProgress {
 public:
  static constexpr const char* kBoardUITemplate = "EscapeUI/LevelBoardUI";

  // Without a loader there is no board UI: the HUD stands in for it.
  explicit EscapeBoardOnlyScreens(EscapeSceneResLoader* loader);
  ~EscapeBoardOnlyScreens() override;
  EscapeBoardOnlyScreens(const EscapeBoardOnlyScreens&) = delete;
  EscapeBoardOnlyScreens& operator=(const EscapeBoardOnlyScreens&) = delete;

  // What was asked for, one line each ("victory 3", "fail 1", "sound HoleClick", ...).
  const std::vector<std::string>& Requests() const { return requests_; }

  TouchInputReader* InputReader() override;
  EscapeWorldAdaptUIPosition* WorldAdaptUIPosition() override;
  void ShowLevel(int level, LevelHardClass difficulty) override;
  void OpenHardLevelTip(LevelHardClass difficulty) override;
  void OpenVictoryScreen(const LevelSuccInfo& info) override;
  void OpenFailScreen(GameFailType fail_type) override;

  void PlaySound(const std::string& key) override;
  void AddValidStep(int count) override;
  void AddPropUseCount(PropType type, int count) override;
  void Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                      const std::string& track_area_info) override;
  int Level() const override { return level_; }
  void WinLevel(int won_level) override { level_ = won_level + 1; }
  bool IsPropGuiding() const override { return false; }

 private:
  void Request(std::string line);

  platform::WeakHandle<platform::GameObject> board_ui_;
  std::vector<std::string> requests_;
  int level_ = 1;
};

}  // namespace escape
