#pragma once

#include "framework/typing/RichTagInfo.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class TextLayout;
}

namespace escape {

class RichTextPlayer;

// One registered tag action. Invoke answers the task to wait for, or nothing; a malformed argument (the
// milliseconds of Delay and Pause: a number from 0 to kMaxMilliseconds) is logged and the tag does nothing.
struct ActionInfo {
  using Invoker = std::function<std::optional<platform::Task>(RichTextPlayer&, platform::CancellationToken,
                                                              const std::vector<RichTagRange>&,
                                                              const std::vector<std::string>&)>;

  std::string name;
  bool IsPaired = false;
  Invoker invoke;

  std::optional<platform::Task> Invoke(RichTextPlayer& player, platform::CancellationToken token,
                                       const std::vector<RichTagRange>& ranges,
                                       const std::vector<std::string>& arguments) const;
};

// The registry of typing tags: the paired Delay ("Delay", "delay", "d", "D": milliseconds per character over
// its span) and the single Pause ("Pause", "pause", "p", "P": milliseconds of halt). The first manager is
// the process-wide one and survives scene changes; a later one destroys itself.
class RichTextTagManager : public platform::Component {
 public:
  static constexpr double kMaxMilliseconds = 600000;

  // Null when none exists.
  static RichTextTagManager* Instance() { return instance_.Get(); }

  const ActionInfo* GetActionInfo(const std::string& name) const;
  bool TryGetActionInfo(const std::string& name, const ActionInfo*& action) const;
  bool ContainsRichTag(const std::string& name) const;

  // Layout positions of the characters whose source index lies in a range (an open end is left out).
  static std::vector<int> IndicesInRange(const platform::TextLayout& layout,
                                         const std::vector<RichTagRange>& ranges, bool left_open,
                                         bool right_open);
  static std::set<int> IndicesInRangeHashSet(const platform::TextLayout& layout,
                                             const std::vector<RichTagRange>& ranges, bool left_open,
                                             bool right_open);
  // The same positions, each mapped to a value-initialised TValue.
  template <typename TValue>
  static std::map<int, TValue> IndicesInRangeDictionary(const platform::TextLayout& layout,
                                                        const std::vector<RichTagRange>& ranges,
                                                        bool left_open, bool right_open) {
    std::map<int, TValue> indices;
    for (const int index : IndicesInRange(layout, ranges, left_open, right_open)) {
      indices.emplace(index, TValue{});
    }
    return indices;
  }

  // Waits `milliseconds` / the player's time scale of scaled time, or until cancelled; no wait at a time
  // scale of 0 or less.
  static platform::Task Pause(RichTextPlayer& player, double milliseconds, platform::CancellationToken token);
  // Types the characters of the ranges at `milliseconds` each, as the typing reaches them.
  static platform::Task Delay(RichTextPlayer& player, double milliseconds, std::vector<RichTagRange> ranges,
                              platform::CancellationToken token);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void Initialize();
  void Register(const std::vector<std::string>& names, bool paired, const ActionInfo::Invoker& invoke);

 private:
  inline static platform::WeakHandle<RichTextTagManager> instance_;
  std::map<std::string, ActionInfo> registry_;
};

}  // namespace escape
