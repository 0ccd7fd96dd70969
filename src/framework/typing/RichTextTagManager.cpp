/*
 * Maps tag names to actions and holds the two built-in ones, whose waits advance once per frame. A
 * caller looks up a name and calls Invoke; the registered lambda checks the argument text, then
 * answers a Pause or Delay task, or nothing to wait for. Pause only lets scaled time pass, while
 * Delay follows the player's visible count and adjusts its current delay. Delay tasks on one
 * player coordinate through its ChangedPositions, so that overlapping spans do not reset each
 * other.
 */
#include "framework/typing/RichTextTagManager.h"

#include "framework/typing/RichTextPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"

#include <charconv>
#include <cmath>

namespace escape {
namespace {

// Milliseconds from tag text: a plain number within bounds, else nothing.
std::optional<double> Milliseconds(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) {
    return std::nullopt;
  }
  const std::string& text = arguments.front();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed: "75" and "7.5" pass, while "75ms" stops at the m and is
  // refused. from_chars also accepts "inf" and "nan", which the finite test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      value > RichTextTagManager::kMaxMilliseconds) {
    return std::nullopt;
  }
  return value;
}

// For a range from 3 to 5, closed ends match 3, 4 and 5, and two open ends match only 4. A range
// whose start equals its end matches only when both ends are closed.
bool InRange(int index, const RichTagRange& range, bool left_open, bool right_open) {
  return (left_open ? index > range.start : index >= range.start) &&
         (right_open ? index < range.end : index <= range.end);
}

}  // namespace

std::optional<platform::Task> ActionInfo::Invoke(RichTextPlayer& player, platform::CancellationToken token,
                                                 const std::vector<RichTagRange>& ranges,
                                                 const std::vector<std::string>& arguments) const {
  // Calling an empty std::function would throw, so an action without one is answered like an
  // action that needs no wait.
  if (!invoke) {
    return std::nullopt;
  }
  return invoke(player, std::move(token), ranges, arguments);
}

void RichTextTagManager::OnCreate() {
  // A duplicate returns before Initialize, so its registry stays empty and the first manager's
  // handle stays in place.
  if (RichTextTagManager* live = instance_.Get(); live != nullptr && live != this) {
    GetGameObject().Destroy();
    return;
  }
  instance_ = Handle().Cast<RichTextTagManager>();
  if (GetGameObject().Parent() == nullptr) {
    GetGameObject().SetSurvivesSceneChange(true);
  }
  Initialize();
}

void RichTextTagManager::OnDestroy() {
  // A duplicate is destroyed while the first manager lives on, so the handle is cleared only by
  // its owner.
  if (instance_.Key() == static_cast<const void*>(this)) {
    instance_ = {};
  }
}

void RichTextTagManager::Initialize() {
  registry_.clear();
  Register(
      {"Delay", "delay", "d", "D"}, true,
      [](RichTextPlayer& player, platform::CancellationToken token, const std::vector<RichTagRange>& ranges,
         const std::vector<std::string>& arguments) -> std::optional<platform::Task> {
        // The number is checked before the coroutine is created, so a bad one gives the caller no
        // task at all.
        const std::optional<double> milliseconds = Milliseconds(arguments);
        if (!milliseconds) {
          platform::Log::Warning("RichTextTagManager: Delay tag without a usable number, ignored");
          return std::nullopt;
        }
        return Delay(player, *milliseconds, ranges, std::move(token));
      });
  Register({"Pause", "pause", "p", "P"}, false,
           [](RichTextPlayer& player, platform::CancellationToken token, const std::vector<RichTagRange>&,
              const std::vector<std::string>& arguments) -> std::optional<platform::Task> {
             const std::optional<double> milliseconds = Milliseconds(arguments);
             if (!milliseconds) {
               platform::Log::Warning("RichTextTagManager: Pause tag without a usable number, ignored");
               return std::nullopt;
             }
             return Pause(player, *milliseconds, std::move(token));
           });
}

void RichTextTagManager::Register(const std::vector<std::string>& names, bool paired,
                                  const ActionInfo::Invoker& invoke) {
  for (const std::string& name : names) {
    // Each alias gets its own copy of the action under its own name. Registering a name again
    // replaces the earlier entry.
    registry_[name] = ActionInfo{name, paired, invoke};
  }
}

const ActionInfo* RichTextTagManager::GetActionInfo(const std::string& name) const {
  // The pointer refers into the map: registering other names leaves it valid, but Initialize
  // clears the registry and ends it.
  const auto found = registry_.find(name);
  return found != registry_.end() ? &found->second : nullptr;
}

bool RichTextTagManager::TryGetActionInfo(const std::string& name, const ActionInfo*& action) const {
  action = GetActionInfo(name);
  return action != nullptr;
}

bool RichTextTagManager::ContainsRichTag(const std::string& name) const {
  return registry_.contains(name);
}

std::vector<int> RichTextTagManager::IndicesInRange(const platform::TextLayout& layout,
                                                    const std::vector<RichTagRange>& ranges, bool left_open,
                                                    bool right_open) {
  std::vector<int> indices;
  const auto& characters = layout.Characters();
  // Positions come out ascending, and the break lists a character once even where ranges overlap.
  // With source indices 4, 5 and 7 and a closed range 5 to 7, the result is 1 and 2.
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const int source = static_cast<int>(characters[i].source_index);
    for (const RichTagRange& range : ranges) {
      if (InRange(source, range, left_open, right_open)) {
        indices.push_back(static_cast<int>(i));
        break;
      }
    }
  }
  return indices;
}

std::set<int> RichTextTagManager::IndicesInRangeHashSet(const platform::TextLayout& layout,
                                                        const std::vector<RichTagRange>& ranges,
                                                        bool left_open, bool right_open) {
  const std::vector<int> indices = IndicesInRange(layout, ranges, left_open, right_open);
  return {indices.begin(), indices.end()};
}

platform::Task RichTextTagManager::Pause(RichTextPlayer& player, double milliseconds,
                                         platform::CancellationToken token) {
  if (player.TimeScale() <= 0) {
    co_return;
  }
  const platform::Clock& clock = player.GetEngine().GetClock();
  const double start = clock.Time();
  // Read once, so a later change of the time scale does not alter a running pause. At scale 2, a
  // pause of 500 lasts 250 milliseconds.
  const double scale = player.TimeScale();
  // Checked frame by frame: a condition wait whose condition held the token had its token released twice
  // (seen with GCC 12 under AddressSanitizer).
  do {
    // The wait comes before the test, so even a pause of 0 takes one frame.
    co_await platform::NextFrame();
  } while (!token.IsCancelled() && (clock.Time() - start) * 1000 < milliseconds / scale);
}

platform::Task RichTextTagManager::Delay(RichTextPlayer& player, double milliseconds,
                                         std::vector<RichTagRange> ranges,
                                         platform::CancellationToken token) {
  platform::Label* label = player.Label();
  if (!player.IsTypeWriter() || label == nullptr) {
    co_return;
  }
  std::set<int> pending = IndicesInRangeHashSet(label->Layout(), ranges, false, false);
  int last = player.VisibleCount() - 1;
  while (!token.IsCancelled() && last < player.CharacterCount()) {
    // Moves at most one position per frame and stops at the visible count, which is the index of
    // the next character to appear. With 4 characters visible, last goes from 3 to 4, so the delay
    // is set before character 4 is typed.
    if (player.IsActiveAndEnabled() && last < player.VisibleCount()) {
      ++last;
    }
    // A position is taken from pending once; on later frames its entry in ChangedPositions keeps
    // the delay. The default returns only where no Delay task has claimed the position, whichever
    // of them runs first in a frame.
    if (pending.erase(last) > 0) {
      player.SetCurrentDelay(static_cast<float>(milliseconds));
      player.ChangedPositions().insert(last);
    } else if (!player.ChangedPositions().contains(last)) {
      player.SetCurrentDelay(player.DefaultDelay());
    }
    co_await platform::NextFrame();
  }
}

}  // namespace escape
