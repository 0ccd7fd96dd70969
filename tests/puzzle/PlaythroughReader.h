#pragma once

#include <filesystem>
#include <istream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "Playthrough.h"

namespace escape::test {

// Reads a played-level scenario, one statement a line ("#" starts a comment):
//   level N              the sample level, first
//   tap X Y              a tap on the content standing on tile (X, Y) at that moment
//   revive FAILTYPE      the level has failed in that way; the player revives
//   won | failed FAILTYPE   the outcome, once, after the steps
//   COUNTER N            every counter of PlaythroughCounters once, after the outcome
// A bad line throws std::runtime_error "SOURCE:LINE: reason"; a missing part "SOURCE: reason".
class PlaythroughReader {
 public:
  static Playthrough ReadFile(const std::filesystem::path& file);
  static Playthrough Read(std::istream& text, const std::string& source);

 private:
  explicit PlaythroughReader(const std::string& source);

  void ReadLine(std::string_view keyword, std::istringstream& words);
  void ReadStep(std::string_view keyword, std::istringstream& words);
  void ReadCounter(std::string_view keyword, std::istringstream& words);
  void Finish();
  int ReadInt(std::istringstream& words, std::string_view what);
  GameFailType ReadFailType(std::istringstream& words);
  void ExpectEnd(std::istringstream& words);
  [[noreturn]] void Fail(const std::string& reason) const;

  Playthrough result_;
  int line_ = 0;
  bool has_level_ = false;
  bool has_outcome_ = false;
  std::set<std::string, std::less<>> counters_read_;
};

}  // namespace escape::test
