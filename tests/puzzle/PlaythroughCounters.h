#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/EscapeDataManager.h"

namespace escape::test {

// What a played level's model says about where its men went, read at the end of the play.
struct PlaythroughCounters {
  // Men counted into boxes, turned-out boxes included.
  int Boxed = 0;
  // Boxes that have turned out.
  int TurnedOut = 0;
  // Men on the station's seats.
  int Seated = 0;
  // Men in the dead pool.
  int Dead = 0;
  // Men standing on the board, frozen and hidden ones included.
  int OnBoard = 0;
  // Productive plain taps, as the holes counted them.
  int Steps = 0;

  struct Field {
    std::string_view Name;
    int PlaythroughCounters::*Value;
  };
  // Every counter with its name in scenario files, in file order.
  static const std::vector<Field>& Fields();
  static PlaythroughCounters Of(EscapeDataManager& data);

  // "boxed 8, turned_out 2, ..."
  std::string ToString() const;
};

}  // namespace escape::test
