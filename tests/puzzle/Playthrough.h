#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaythroughCounters.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/TileCoord.h"

namespace escape::test {

inline constexpr std::array<GameFailType, 5> kAllGameFailTypes{
    GameFailType::CollectDead, GameFailType::AllHoleBlocked, GameFailType::BombFire,
    GameFailType::AllHoleBlockedByBarrier, GameFailType::ManBomb};

constexpr std::string_view GameFailTypeName(GameFailType type) {
  switch (type) {
    case GameFailType::CollectDead:
      return "CollectDead";
    case GameFailType::AllHoleBlocked:
      return "AllHoleBlocked";
    case GameFailType::BombFire:
      return "BombFire";
    case GameFailType::AllHoleBlockedByBarrier:
      return "AllHoleBlockedByBarrier";
    case GameFailType::ManBomb:
      return "ManBomb";
  }
  return "?";
}

inline std::optional<GameFailType> GameFailTypeFromName(std::string_view name) {
  for (const GameFailType type : kAllGameFailTypes) {
    if (GameFailTypeName(type) == name) {
      return type;
    }
  }
  return std::nullopt;
}

// One step of a played level: a tap on the content standing on a tile, or the revive the fail screen offers
// once the level has failed in the given way.
struct PlaythroughStep {
  enum class Kind { Tap, Revive };
  Kind What = Kind::Tap;
  TileCoord Tile;
  GameFailType FailedAs = GameFailType::CollectDead;
  // Where the step stands in its file.
  int Line = 0;
};

// How a played level ends: won, or failed and waiting on the fail screen.
struct PlaythroughOutcome {
  bool Won = false;
  GameFailType FailType = GameFailType::CollectDead;

  std::string ToString() const { return Won ? "won" : "failed " + std::string(GameFailTypeName(FailType)); }
};

// A sample level played from its load to its end, with what the model must say at the end.
struct Playthrough {
  // The file it was read from.
  std::string Source;
  int Level = 0;
  std::vector<PlaythroughStep> Steps;
  PlaythroughOutcome Outcome;
  PlaythroughCounters Counters;
};

}  // namespace escape::test
