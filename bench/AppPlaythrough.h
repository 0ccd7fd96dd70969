#pragma once

#include <functional>
#include <string>

#include "puzzle/Playthrough.h"

namespace platform {
class GameObject;
}

namespace escape {

class HeadlessApp;

// Plays the shipped levels through a HeadlessApp as a player does, with the pointer only: from the boot, each
// level's winning scenario tapped at the holes' on-screen rectangles (the board report's), then the victory
// screen's claim button, which starts the next level.
class AppPlaythrough {
 public:
  // Frames a wait may take before the play-through counts as broken.
  static constexpr int kWaitLimit = 1800;
  // Frames a player looks at a new screen before tapping it: its opening animation has ended by then.
  static constexpr int kSettleFrames = 60;
  static constexpr int kSweepRounds = 4;
  // The shipped levels the benchmarks play, from the first.
  static constexpr int kPlayedLevels = 10;

  explicit AppPlaythrough(HeadlessApp& app) : app_(app) {}

  // The scenario of tests/fixtures that wins the shipped level of that number.
  static test::Playthrough WinningScenario(int level);

  // Steps until the level is playable (loaded and running, board input open, no loading screen or dialog)
  // or an unlock screen asks for an answer.
  bool WaitUntilPlayable(int level);
  // Taps the scenario's holes, each once the board is still again, then sweeps the holes while the level runs
  // on (a prop's tutorial changed the board); true once the victory screen is open.
  bool Win(const test::Playthrough& scenario);
  // Taps the hole standing on the tile at its on-screen rectangle.
  bool TapHole(const TileCoord& tile);
  // Taps every hole in turn, each once the board is still, for a few rounds or until the level has ended.
  bool SweepHoles();
  // Steps until the men have stopped and board input is open again, or the level is won.
  bool WaitUntilStill();
  bool WaitForVictoryScreen();
  // Taps the open victory screen's claim button; true once the screen has closed.
  bool Claim();
  // Whether men are on their way (a map content process runs).
  static bool IsEscaping();
  // Answers an open unlock screen; at a prop's unlock level also the prop's, and follows the prop's tutorial
  // (its HUD button, then the hole or the men it points at). True once the board is playable.
  bool AnswerUnlocks(int level);
  // Steps until the level is loaded; on the home page answers what it pops up (unlock screens, the season
  // pass's dialogs, offers) and taps its start button.
  bool StartFromHomeIfShown(int level);
  // Levels 1 to count, from the boot; true when every one was won and claimed.
  bool PlayLevels(int count);

  // What stopped the play-through; empty while nothing did.
  const std::string& Broken() const { return broken_; }

 private:
  bool StepUntil(const std::function<bool()>& done, const std::string& waiting_for);
  // Taps the button of a prop's or a feature's unlock screen when one is open; false when none is.
  bool AnswerUnlockScreen();
  // Taps the button that answers an open season-pass dialog, or closes an offer that popped by itself; false
  // when none is open.
  bool AnswerDialog();
  // Frames in which a player looks at a new screen before tapping it.
  void Settle();
  // A tap at the middle of the object's on-screen rectangle.
  void TapObject(const platform::GameObject& object);

  HeadlessApp& app_;
  std::string broken_;
};

}  // namespace escape
