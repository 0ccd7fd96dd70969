#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzBoardDocuments.h"
#include "platform/core/Log.h"
#include "puzzle/ModelInvariants.h"
#include "puzzle/RuleLevel.h"

namespace {

constexpr int kMaxTaps = 24;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "taps: %s\n", what.c_str());
  std::abort();
}

// A board with no animation left is checked only after its level tasks have had their time, as game time
// goes on between taps.
void RequireSound(escape::test::RuleLevel& level, const std::string& step) {
  if (level.Processes().PendingCount() == 0) {
    level.Settle();
  }
  const std::vector<std::string> broken = escape::test::ModelInvariants::Check(level);
  if (!broken.empty()) {
    Fail(step + ": " + broken.front());
  }
}

}  // namespace

// A small fuzzed board, then fuzzed taps on its holes and men with the process ends run in a fuzzed order;
// the model must stay sound and every tap must be answered exactly once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = [] {
    platform::Log::SetEnabled(false);
    return true;
  }();
  (void)silenced;
  escape::fuzz::FuzzBytes bytes(data, size);
  const auto documents = escape::fuzz::FuzzBoardDocuments::Make(bytes);
  if (!documents) {
    return 0;
  }
  escape::test::RuleLevel level(*documents, escape::test::ProcessEndMode::Manual);
  std::vector<int> targets;
  for (const auto& content : level.Data().MapData().TileContents()) {
    targets.push_back(content->GetContentId());
  }
  if (targets.empty()) {
    return 0;
  }
  RequireSound(level, "loaded");
  escape::test::ProcessDriver& processes = level.Processes();
  for (int tap = 1; tap <= kMaxTaps && !bytes.IsEmpty(); ++tap) {
    const int target = targets[bytes.Next() % targets.size()];
    const std::string step = "tap " + std::to_string(tap) + " on " + std::to_string(target);
    if (!level.Tap(target)) {
      Fail(step + ": the reply did not come exactly once");
    }
    RequireSound(level, step);
    for (int ends = bytes.Next() % 8; ends > 0 && processes.PendingCount() > 0; --ends) {
      processes.EndPending(bytes.Next() % processes.PendingCount());
      RequireSound(level, step + ", an end");
    }
  }
  level.FinishAnimations();
  RequireSound(level, "at the end");
  return 0;
}
