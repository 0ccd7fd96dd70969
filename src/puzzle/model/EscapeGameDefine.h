#pragma once

namespace escape {

// The content-id counter: starts at 1 and is never reset, so ids stay unique across levels, restarts and
// revives of one run of the program.
class EscapeGameDefine {
 public:
  // The counter's current value; the counter then advances.
  static int MapContentIdGenerate();
};

}  // namespace escape
