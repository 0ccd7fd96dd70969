/*
 * Shows tagged text on a label, at once or character by character, and runs the actions registered
 * for its tags. SetText has Parse split the text from its tags, files the tags as single or paired
 * actions, and calls ShowText to lay out the label and start the tasks. TypingTask, SoftSkipTask
 * and Skip advance the same cursors: visible_count_ for characters, action_position_ with
 * action_item_index_ for single actions. Typing therefore pauses while a soft skip runs. Typing
 * and actions have separate cancellation sources, so ending the typing leaves running effects
 * alone.
 */
#include "framework/typing/RichTextPlayer.h"

#include "framework/ExtendString.h"
#include "framework/typing/RichTextTagManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cctype>

namespace escape {
namespace {

// The casts matter: a plain char may be negative for bytes of multi-byte text, and passing such a
// value to these functions is undefined.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A tag at `at`: "<" ["/"] name ["=" value {"," value}] ">", names of letters, digits and white space,
// values without ",", "<" or ">". Its length, or 0.
std::size_t MatchTag(std::string_view text, std::size_t at, std::string& name,
                     std::vector<std::string>& values) {
  std::size_t i = at + 1;
  const std::size_t name_start = i;
  if (i < text.size() && text[i] == '/') {
    ++i;
  }
  const std::size_t letters = i;
  while (i < text.size() && IsNameCharacter(text[i])) {
    ++i;
  }
  // Rejects "<>" and "</>", which stay in the text as plain characters.
  if (i == letters) {
    return 0;
  }
  // The slash stays in the name, as in "/wave", and that is how Parse tells a closing tag from an
  // opening one.
  name = std::string(ExtendString::Trim(text.substr(name_start, i - name_start)));
  if (name.empty() || name == "/") {
    return 0;
  }
  // The vector is reused from tag to tag, so values of the previous tag must go.
  values.clear();
  if (i < text.size() && text[i] == '=') {
    ++i;
    while (true) {
      const std::size_t value_start = i;
      while (i < text.size() && text[i] != ',' && text[i] != '<' && text[i] != '>') {
        ++i;
      }
      // "=1, 2>" gives "1" and "2", while "=>" gives one empty value rather than none.
      values.emplace_back(ExtendString::Trim(text.substr(value_start, i - value_start)));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
  }
  if (i >= text.size() || text[i] != '>') {
    return 0;
  }
  // Counts both brackets: for "<b=1>" at position 4, i stops at 8 on the ">" and the length is 9 -
  // 4 = 5.
  return i + 1 - at;
}

}  // namespace

// Removes registered tags and records where they stood. With "wave" registered and an offset of
// 10, "a<wave=2>b</wave>" gives the cleaned text "ab" and a tag from 11 to 12. The offset is the
// length of the text already on the label, so appended tags get positions in the joined text.
std::vector<RichTagInfo> RichTextPlayer::Parse(const std::string& working, int offset, std::string& cleaned) {
  const RichTextTagManager* manager = RichTextTagManager::Instance();
  std::vector<RichTagInfo> tags;
  std::vector<std::size_t> open;
  cleaned.clear();
  std::string name;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < working.size();) {
    const std::size_t length = working[i] == '<' ? MatchTag(working, i, name, values) : 0;
    // Not a tag, so one byte is copied and the scan goes on right after it; a stray "<" cannot
    // swallow a tag that follows.
    if (length == 0) {
      cleaned.push_back(working[i++]);
      continue;
    }
    const int position = static_cast<int>(cleaned.size()) + offset;
    if (name.front() != '/') {
      const ActionInfo* action = nullptr;
      if (manager != nullptr && manager->TryGetActionInfo(name, action)) {
        RichTagInfo tag{name, position, -1, values, 0};
        if (action->IsPaired) {
          // Counts the paired tags still open around this one. Registered single tags are on the
          // stack too, but must not deepen the layer.
          tag.nestLayer = static_cast<int>(std::count_if(open.begin(), open.end(), [&](std::size_t index) {
            const ActionInfo* other = manager->GetActionInfo(tags[index].type);
            return other != nullptr && other->IsPaired;
          }));
        }
        // The stack holds indices rather than pointers, because tags may reallocate as it grows.
        open.push_back(tags.size());
        tags.push_back(std::move(tag));
        i += length;
        continue;
      }
    } else {
      const std::string closing(ExtendString::Trim(std::string_view(name).substr(1)));
      // Searches from the innermost open tag outwards, so of two open tags of the same type the
      // later one closes first. Other tags opened in between stay open.
      const auto match = std::find_if(open.rbegin(), open.rend(),
                                      [&](std::size_t index) { return tags[index].type == closing; });
      if (match != open.rend()) {
        tags[*match].endIndex = position;
        // base() of a reverse iterator points one element further on, so stepping once first makes
        // the erase hit the matched entry itself.
        open.erase(std::next(match).base());
        i += length;
        continue;
      }
    }
    // Unregistered tags and closing tags without a match stay in the text, and their bytes count
    // in later positions.
    cleaned.append(working, i, length);
    i += length;
  }
  return tags;
}

// Plays the text the label already holds, unless SetText was called earlier.
void RichTextPlayer::OnStart() {
  if (started_) {
    return;
  }
  started_ = true;
  if (FindLabel() && !label_->Text().empty()) {
    SetText(label_->Text(), false, false);
  }
}

void RichTextPlayer::OnLateUpdate() {
  // Color changes made during a frame are gathered in the flags and sent to the label in one push.
  if (update_flags_ != 0) {
    if (platform::Label* label = label_.Get()) {
      label->PushLayout();
    }
    update_flags_ = 0;
  }
}

// Cancels the tokens the running tasks hold, so that they stop working on this player.
void RichTextPlayer::OnDestroy() {
  if (action_source_) {
    action_source_->Cancel();
  }
  if (typing_source_) {
    typing_source_->Cancel();
  }
}

bool RichTextPlayer::FindLabel() {
  if (!label_) {
    label_ = platform::WeakHandle<platform::Label>(GetGameObject().GetComponent<platform::Label>());
  }
  return label_.IsAlive();
}

int RichTextPlayer::CharacterCount() const {
  platform::Label* label = label_.Get();
  return label != nullptr ? static_cast<int>(label->Layout().Characters().size()) : 0;
}

// An additive call keeps the cursors, the pending single actions and the running effects, and
// handles the new part alone. A replacing call resets them and cancels the old text's effects.
void RichTextPlayer::SetText(const std::string& text, bool is_additive, bool newline) {
  // Marks the start as done, so a later OnStart does not replay the label's text over this one.
  started_ = true;
  if (!FindLabel()) {
    return;
  }
  platform::Label& label = *label_;
  const std::string working = (newline ? "\n" : "") + open_style_ + text + close_style_;
  std::string cleaned;
  const int offset = is_additive ? static_cast<int>(label.Text().size()) : 0;
  const std::vector<RichTagInfo> tags = Parse(working, offset, cleaned);
  if (!is_additive) {
    visible_count_ = 0;
    action_position_ = 0;
    action_item_index_ = -1;
    changed_positions_.clear();
    label.SetText(cleaned);
    if (action_source_) {
      action_source_->Cancel();
    }
    // A cancelled source cannot serve the new text, whose actions need a token that is still live.
    action_source_.emplace();
  } else {
    update_flags_ = 0;
    label.SetText(label.Text() + cleaned);
    if (!action_source_) {
      action_source_.emplace();
    }
  }
  // Cleared for appended text too: effects on the earlier part are already running, and ShowText
  // would otherwise start them a second time.
  paired_actions_.clear();
  if (!is_additive) {
    single_actions_.clear();
  }
  const RichTextTagManager* manager = RichTextTagManager::Instance();
  for (const RichTagInfo& tag : tags) {
    const ActionInfo* action = manager != nullptr ? manager->GetActionInfo(tag.type) : nullptr;
    if (action == nullptr) {
      continue;
    }
    // The choice rests on whether a closing tag was found, not on IsPaired, so an unclosed paired
    // tag is handled as a single action at its start.
    if (tag.endIndex == -1) {
      single_actions_[tag.startIndex].push_back({action, tag.value});
      continue;
    }
    // Tags with the same action, layer and arguments share one entry, so the action is invoked
    // once with a list of ranges instead of once per tag.
    const auto same =
        std::find_if(paired_actions_.begin(), paired_actions_.end(), [&](const PairedAction& paired) {
          return paired.action == action && paired.nest_layer == tag.nestLayer &&
                 paired.arguments == tag.value;
        });
    if (same != paired_actions_.end()) {
      same->ranges.push_back({tag.startIndex, tag.endIndex});
    } else {
      paired_actions_.push_back({action, tag.value, tag.nestLayer, {{tag.startIndex, tag.endIndex}}});
    }
  }
  ShowText(is_additive);
}

// Ends the current typing run and puts a fresh source in place, so that typing_source_ can hand
// out a live token straight afterwards.
void RichTextPlayer::CancelTyping() {
  if (typing_source_) {
    typing_source_->Cancel();
  }
  typing_source_.emplace();
  // A soft skip belongs to the typing it ran ahead of.
  is_soft_skipping_ = false;
  waiting_for_action_ = false;
}

void RichTextPlayer::ShowText(bool additive) {
  platform::Label& label = *label_;
  // The characters read below must belong to the text just set, so the layout is brought up to
  // date first.
  label.ForceLayoutUpdate();
  if (!additive) {
    // Must come before the tasks below are started, as they take their token from the source it
    // creates.
    CancelTyping();
  } else if (!typing_source_) {
    typing_source_.emplace();
  }
  auto& characters = label.Layout().Characters();
  cached_colors_.clear();
  // The colors are saved before the alpha is cleared below; ShowCharacter restores them from here,
  // and in the other order it would restore transparent ones.
  for (const platform::TextCharacter& character : characters) {
    cached_colors_.push_back(character.colors);
  }
  if (is_type_writer_) {
    // Appended text is hidden from the cursor on, which leaves the characters already shown
    // visible.
    for (std::size_t i = additive ? static_cast<std::size_t>(std::max(visible_count_, 0)) : 0;
         i < characters.size(); ++i) {
      if (characters[i].is_visible) {
        for (platform::Color& color : characters[i].colors) {
          color.a = 0;
        }
      }
    }
    label.PushLayout();
  }
  delay_ = default_delay_;
  if (is_type_writer_) {
    if (soft_skip_switch_ && !is_soft_skipping_) {
      StartSoftSkip(false);
    }
    // A running TypingTask reads the character count anew on each pass and so goes on into
    // appended text. A second task would advance the same cursor twice.
    if (!additive || !is_typing_) {
      is_typing_ = true;
      StartTask(TypingTask(typing_source_->Token()), typing_source_->Token());
    }
  } else {
    visible_count_ = static_cast<int>(characters.size()) + 1;
    action_position_ = static_cast<int>(label.Text().size()) - 1;
  }
  for (const PairedAction& paired : paired_actions_) {
    // These tasks use the action token, so they go on after Skip or CancelTyping and end when the
    // text is replaced or the player destroyed.
    std::optional<platform::Task> task =
        paired.action->Invoke(*this, action_source_->Token(), paired.ranges, paired.arguments);
    if (task) {
      StartTask(std::move(*task), action_source_->Token());
    }
  }
}

void RichTextPlayer::ShowCharacter(int index) {
  platform::Label* label = label_.Get();
  if (label == nullptr || index < 0 || index >= static_cast<int>(cached_colors_.size())) {
    return;
  }
  auto& characters = label->Layout().Characters();
  if (index < static_cast<int>(characters.size())) {
    characters[static_cast<std::size_t>(index)].colors = cached_colors_[static_cast<std::size_t>(index)];
  }
}

// With visible_count_ at 2, the current character is index 1 and the next is index 2. The last one
// is what the previous call had as current, so it must be taken before current_char_ is
// overwritten.
void RichTextPlayer::DescribeCharacters() {
  const auto& characters = label_->Layout().Characters();
  const int count = static_cast<int>(characters.size());
  last_char_ = visible_count_ >= 2 ? current_char_ : std::nullopt;
  current_char_ = visible_count_ >= 1 && visible_count_ - 1 < count
                      ? std::optional(characters[static_cast<std::size_t>(visible_count_ - 1)])
                      : std::nullopt;
  next_char_ = visible_count_ >= 0 && visible_count_ < count
                   ? std::optional(characters[static_cast<std::size_t>(visible_count_)])
                   : std::nullopt;
}

// The highest text position whose single actions are due: that of the next character, or the
// text's length after the last one. For plain "abc" and a visible_count_ of 2 this is 2, so a tag
// between "b" and "c" runs after "b" and before "c".
int RichTextPlayer::ActionLimit() const {
  const auto& characters = label_->Layout().Characters();
  if (visible_count_ >= 0 && visible_count_ < static_cast<int>(characters.size())) {
    return static_cast<int>(characters[static_cast<std::size_t>(visible_count_)].source_index);
  }
  return static_cast<int>(label_->Text().size());
}

// Runs at most one action and keeps its place in action_position_ and action_item_index_, so the
// next call resumes behind it. With two actions at position 2 and a limit of 2, two calls return
// true; the third moves on to position 3, resets the item index and returns false.
bool RichTextPlayer::InvokeNextAction(int limit, std::optional<platform::Task>& task) {
  task.reset();
  while (action_position_ <= limit) {
    const auto found = single_actions_.find(action_position_);
    const auto next = static_cast<std::size_t>(action_item_index_ + 1);
    if (found != single_actions_.end() && next < found->second.size()) {
      action_item_index_ = static_cast<int>(next);
      // Copied, because the action receives this player and may change single_actions_ while it
      // runs.
      const SingleAction item = found->second[next];
      task = item.action->Invoke(*this, action_source_->Token(), {}, item.arguments);
      return true;
    }
    ++action_position_;
    action_item_index_ = -1;
  }
  return false;
}

// Runs the due actions in order and waits for those that return a task. With stop_at_task it
// returns after the first such task, leaving the rest to the next call; hit_task must then not be
// null.
platform::Task RichTextPlayer::InvokeSingleActions(int limit, platform::CancellationToken token,
                                                   bool stop_at_task, bool* hit_task) {
  std::optional<platform::Task> task;
  while (!token.IsCancelled() && InvokeNextAction(limit, task)) {
    if (!task) {
      continue;
    }
    // Tells SoftSkipTask that typing is held up inside an action, so that it does not move the
    // shared cursors meanwhile.
    waiting_for_action_ = true;
    co_await std::move(*task);
    waiting_for_action_ = false;
    if (stop_at_task) {
      *hit_task = true;
      co_return;
    }
  }
}

platform::Task RichTextPlayer::TypingTask(platform::CancellationToken token) {
  const platform::Clock& clock = GetEngine().GetClock();
  is_typing_ = true;
  // For three characters the passes run with 0, 1, 2 and 3. Pass 0 shows no character and runs the
  // actions at the very start; the last one runs those behind the final character.
  while (label_ && visible_count_ <= CharacterCount() && !token.IsCancelled()) {
    if (!IsActiveAndEnabled()) {
      co_await platform::NextFrame();
      continue;
    }
    DescribeCharacters();
    // Without a wait several characters show in one frame (a time scale of 0 or less waits for nothing, or
    // a pause would never end).
    const bool waits = delay_ > 0 && time_scale_ > 0;
    if (!waits) {
      RemoveUpdateFlags(kColors);
    }
    const int before = visible_count_ - 1;
    const auto& characters = label_->Layout().Characters();
    const bool visible = before >= 0 && before < static_cast<int>(characters.size()) &&
                         characters[static_cast<std::size_t>(before)].is_visible;
    if (visible && !CheckUpdateFlags(kColors)) {
      ShowCharacter(before);
      AddUpdateFlags(kColors);
    }
    if (visible && waits) {
      const double start = clock.Time();
      while (!token.IsCancelled() && time_scale_ > 0 &&
             (clock.Time() - start) * 1000 < delay_ / time_scale_) {
        co_await platform::NextFrame();
      }
    }
    // The soft skip moves the cursors itself. When it is done, the typing carries on from where
    // they then stand.
    while (is_soft_skipping_ && !token.IsCancelled()) {
      co_await platform::NextFrame();
    }
    co_await InvokeSingleActions(ActionLimit(), token, false, nullptr);
    // Leaves without the closing steps below, since a newer typing run may already be using the
    // same fields.
    if (token.IsCancelled()) {
      co_return;
    }
    ++visible_count_;
  }
  // The loop ends one past the character count; going back to the count makes appended text start
  // at its first character.
  visible_count_ = std::min(visible_count_, CharacterCount());
  if (label_) {
    action_position_ = std::min(action_position_, static_cast<int>(label_->Text().size()));
  }
  is_typing_ = false;
}

void RichTextPlayer::Skip(bool invoke_single_actions) {
  if (!typing_source_ || !label_) {
    return;
  }
  // Stops the typing tasks first, so that they do not move the cursors together with the loop
  // below.
  CancelTyping();
  is_hard_skipping_ = true;
  const int count = CharacterCount();
  const int text_length = static_cast<int>(label_->Text().size());
  std::optional<platform::Task> task;
  for (int k = std::max(visible_count_, 0); k <= count; ++k) {
    visible_count_ = k;
    DescribeCharacters();
    const auto& characters = label_->Layout().Characters();
    if (k >= 1 && characters[static_cast<std::size_t>(k - 1)].is_visible) {
      ShowCharacter(k - 1);
    }
    if (invoke_single_actions || k == count) {
      while (InvokeNextAction(invoke_single_actions ? ActionLimit() : text_length, task)) {
        if (task) {
          // The task is started and not awaited, so the skip finishes within this call even if an
          // action takes time.
          StartTask(std::move(*task), action_source_->Token());
        }
      }
    }
  }
  AddUpdateFlags(kColors);
  is_typing_ = false;
  is_hard_skipping_ = false;
  visible_count_ = count;
  // Running out of actions leaves the position one past the limit. For "abc" that is 4, while a
  // tag at the start of appended text gets position 3 and would be passed over.
  action_position_ = std::min(action_position_, text_length);
}

// A one-time skip that ends after the first action that has to be waited for, or at the end of the
// text. With the switch on, skipping is already permanent and this does nothing.
void RichTextPlayer::SoftSkip() {
  if (!soft_skip_switch_) {
    StartSoftSkip(true);
  }
}

// Turning the switch off does not stop a running skip at once; SoftSkipTask notices it while
// waiting to begin or after the next awaited action.
void RichTextPlayer::SetSoftSkip(bool on) {
  if (on == soft_skip_switch_) {
    return;
  }
  soft_skip_switch_ = on;
  if (on) {
    StartSoftSkip(false);
  }
}

void RichTextPlayer::StartSoftSkip(bool one_shot) {
  if (is_soft_skipping_ || !label_ || !typing_source_) {
    return;
  }
  // Set before the task starts, so that a second request is turned away and TypingTask holds
  // still.
  is_soft_skipping_ = true;
  StartTask(SoftSkipTask(one_shot, typing_source_->Token()), typing_source_->Token());
}

platform::Task RichTextPlayer::SoftSkipTask(bool one_shot, platform::CancellationToken token) {
  is_soft_skipping_ = true;
  // If typing is waiting for an action, the skip lets that finish first. It gives up here when it
  // depended on the switch and the switch has been turned off.
  while (waiting_for_action_ || !IsActiveAndEnabled()) {
    if (!one_shot && !soft_skip_switch_) {
      is_soft_skipping_ = false;
      co_return;
    }
    co_await platform::NextFrame();
  }
  while (!token.IsCancelled() && label_) {
    const int count = CharacterCount();
    if (visible_count_ > count) {
      visible_count_ = count;
      action_position_ = std::min(action_position_, static_cast<int>(label_->Text().size()));
      is_soft_skipping_ = false;
      co_return;
    }
    DescribeCharacters();
    const int before = visible_count_ - 1;
    if (before >= 0 && label_->Layout().Characters()[static_cast<std::size_t>(before)].is_visible) {
      ShowCharacter(before);
      AddUpdateFlags(kColors);
    }
    bool hit_task = false;
    co_await InvokeSingleActions(ActionLimit(), token, true, &hit_task);
    if (hit_task) {
      if (one_shot || !soft_skip_switch_) {
        is_soft_skipping_ = false;
        soft_skip_switch_ = false;
        co_return;
      }
      // The cursor stays where it is, because further actions may be due at the same character
      // after the one just awaited.
      continue;
    }
    ++visible_count_;
  }
}

}  // namespace escape
