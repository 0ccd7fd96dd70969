#pragma once

#include <memory>
#include <string>

#include "framework/EventListener.h"
#include "platform/task/Task.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/EscapeGuideEvents.h"

namespace escape {

class GuideOverlay;

// The scripted tutorial of one early level: two guided hole taps, each step freeing one hole of a locked
// board and pointing at a cell, with a text panel. Done once per player (a progress flag); a level left
// before the end starts it again from step 1.
class LevelGuideManager {
 public:
  struct Step {
    TileCoord Unlock;
    TileCoord Hand;
    // Empty: no text panel.
    std::string Panel;
  };
  struct Script {
    int Level = 0;
    std::string Reason;
    std::unique_ptr<GuideOverlay> (*CreateUi)() = nullptr;
    Step First;
    Step Second;
  };
  static constexpr double kFirstStepDelay = 0.2;

  // Null when none is made.
  static LevelGuideManager* Instance(int level);
  // Both scripts: makes the instances and starts the tutorial of the loaded level when due.
  static void Init(const FinalLoadedLevelConfig& config);
  // Both instances: overlay destroyed, subscription ended.
  static void Release();
  static bool IsGuideRunning(int level);

  virtual ~LevelGuideManager();
  LevelGuideManager(const LevelGuideManager&) = delete;
  LevelGuideManager& operator=(const LevelGuideManager&) = delete;

  int CurStep() const { return _curStep; }
  bool GuideRunning() const { return _guideRunning; }
  const GuideOverlay* Overlay() const { return _ui.get(); }

 protected:
  explicit LevelGuideManager(const Script& script);

 private:
  void Start(int level);
  bool IsDone() const;
  void SetDone();
  void ShowStep(const Step& step);
  // Frees the step's cell and shows the step; without content on that cell the tutorial stops.
  void FreeAndShow(const Step& step);
  // Board unlocked, overlay hidden, idle hint resumed.
  void Stop();
  // The token ends with the manager or the next start, so a late step never runs for them.
  static platform::Task ShowFirstStepLater(LevelGuideManager* self, std::weak_ptr<bool> token);
  void OnGuideHole(const IGuideHole& event);

  const Script& script_;
  bool _guideRunning = false;
  std::unique_ptr<GuideOverlay> _ui;
  int _curLevel = 0;
  int _curStep = 0;
  EventListener _subscriber;
  std::shared_ptr<bool> step_token_;
};

// The level-1 tutorial: two guided holes, each with its text panel.
class Lv1GuideManager final : public LevelGuideManager {
 public:
  static const Script& GuideScript();

 private:
  friend class LevelGuideManager;
  Lv1GuideManager() : LevelGuideManager(GuideScript()) {}
};

// The level-2 tutorial: the hand alone at the first hole, a text panel at the second.
class Lv2GuideManager final : public LevelGuideManager {
 public:
  static const Script& GuideScript();

 private:
  friend class LevelGuideManager;
  Lv2GuideManager() : LevelGuideManager(GuideScript()) {}
};

}  // namespace escape
