#pragma once

#include "framework/typing/RichTagInfo.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Color.h"
#include "platform/task/CancellationSource.h"
#include "platform/task/Task.h"
#include "platform/ui/TextCharacter.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Label;
}  // namespace platform

namespace escape {

struct ActionInfo;

// Types the text of the label on its object character by character (by vertex alpha), at defaultDelay
// milliseconds of scaled time per visible character (divided by timeScale; whitespace takes no wait), and
// runs the typing tags of RichTextTagManager where they stood. Skip ends the typing at once; a soft skip
// runs ahead to the next pause. Not in typewriter mode, the text shows at once and single tags do not run.
class RichTextPlayer : public platform::Component {
 public:
  enum UpdateFlags : unsigned { kColors = 1, kVertices = 2 };

  bool IsTypeWriter() const { return is_type_writer_; }
  void SetTypeWriter(bool on) { is_type_writer_ = on; }
  void SetOpenStyle(std::string style) { open_style_ = std::move(style); }
  void SetCloseStyle(std::string style) { close_style_ = std::move(style); }
  float DefaultDelay() const { return default_delay_; }
  void SetDefaultDelay(float milliseconds) { default_delay_ = milliseconds; }
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }

  void SetText(const std::string& text, bool is_additive = false, bool newline = false);
  // Ends the typing: every character shows and the remaining single tags run (their tasks started, not
  // waited for): all of them with invoke_single_actions, otherwise only at the last position.
  void Skip(bool invoke_single_actions);
  void SoftSkip();
  void SetSoftSkip(bool on);

  void AddUpdateFlags(unsigned flags) { update_flags_ |= flags; }
  void RemoveUpdateFlags(unsigned flags) { update_flags_ &= ~flags; }
  bool CheckUpdateFlags(unsigned flags) const { return (update_flags_ & flags) != 0; }

  // Milliseconds before the next character; the Delay tag changes it.
  float CurrentDelay() const { return delay_; }
  void SetCurrentDelay(float milliseconds) { delay_ = milliseconds; }
  int VisibleCount() const { return visible_count_; }
  bool IsTyping() const { return is_typing_; }
  bool IsSkipping() const { return is_hard_skipping_ || is_soft_skipping_; }
  bool IsSoftSkipping() const { return is_soft_skipping_; }
  int CharacterCount() const;
  // Positions where a Delay tag set this player's delay; cleared by each new text.
  std::set<int>& ChangedPositions() { return changed_positions_; }
  platform::Label* Label() const { return label_.Get(); }

  // The text split into its cleaned text and the registered tags (offset added to their positions).
  static std::vector<RichTagInfo> Parse(const std::string& working, int offset, std::string& cleaned);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  friend class FrameworkComponentTypes;

  struct SingleAction {
    const ActionInfo* action;
    std::vector<std::string> arguments;
  };
  struct PairedAction {
    const ActionInfo* action;
    std::vector<std::string> arguments;
    int nest_layer;
    std::vector<RichTagRange> ranges;
  };

  bool FindLabel();
  void ShowText(bool additive);
  void ShowCharacter(int index);
  void DescribeCharacters();
  int ActionLimit() const;
  platform::Task TypingTask(platform::CancellationToken token);
  platform::Task SoftSkipTask(bool one_shot, platform::CancellationToken token);
  // Invokes the next single action at a position up to `limit`; false when none is left. `task` is what it
  // returned.
  bool InvokeNextAction(int limit, std::optional<platform::Task>& task);
  // The single actions up to `limit`, waiting for each task; with stop_at_task it ends after the first task,
  // telling `hit_task`.
  platform::Task InvokeSingleActions(int limit, platform::CancellationToken token, bool stop_at_task,
                                     bool* hit_task);
  void StartSoftSkip(bool one_shot);
  void CancelTyping();

  bool is_type_writer_ = true;
  std::string open_style_;
  std::string close_style_;
  float default_delay_ = 75;
  float time_scale_ = 1;

  platform::WeakHandle<platform::Label> label_;
  std::map<int, std::vector<SingleAction>> single_actions_;
  std::vector<PairedAction> paired_actions_;
  std::optional<platform::CancellationSource> action_source_;
  std::optional<platform::CancellationSource> typing_source_;
  std::vector<std::array<platform::Color, 4>> cached_colors_;
  unsigned update_flags_ = 0;
  float delay_ = 75;
  std::optional<platform::TextCharacter> current_char_;
  std::optional<platform::TextCharacter> last_char_;
  std::optional<platform::TextCharacter> next_char_;
  bool is_typing_ = false;
  int visible_count_ = 0;
  bool is_hard_skipping_ = false;
  bool is_soft_skipping_ = false;
  bool soft_skip_switch_ = false;
  int action_position_ = 0;
  int action_item_index_ = -1;
  bool waiting_for_action_ = false;
  bool started_ = false;
  std::set<int> changed_positions_;
};

}  // namespace escape
