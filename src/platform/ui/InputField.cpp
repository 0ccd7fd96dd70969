/*
 * Filters and stores typed text, shows it through labels and reports changes and the end of
 * editing. InsertText and DeleteBackward work only with focus and pass their result to SetText,
 * which filters the whole text and notifies only if the stored text differs. Focus is a flag on
 * each field; activating one first ends the edit of another focused field, found by searching the
 * active scene.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"

namespace platform {

void InputField::OnCreate() {
  // Assigned directly instead of through SetText, so cleaning the starting text notifies nobody.
  text_ = Filtered(text_);
  ShowText();
}

void InputField::OnDisable() {
  if (focused_) {
    DeactivateInputField();
  }
}

void InputField::SetText(std::string text) {
  std::string filtered = Filtered(text);
  // Compared after filtering, so typing a refused character does not count as a change.
  if (filtered == text_) {
    return;
  }
  text_ = std::move(filtered);
  ShowText();
  Notify(on_value_changed_);
}

void InputField::SetCharacterLimit(int limit) {
  character_limit_ = limit < 0 ? 0 : limit;
  // Filters the present text again: a limit of 3 turns "12345" into "123" and notifies the
  // listeners.
  SetText(text_);
}

void InputField::SetTextLabel(Label* label) {
  text_label_ = WeakHandle<Label>(label);
  ShowText();
}

void InputField::SetPlaceholder(Label* placeholder) {
  placeholder_ = WeakHandle<Label>(placeholder);
  ShowText();
}

void InputField::ActivateInputField() {
  // Without the focused_ test, Focused could return this same field, and a second click would end
  // its edit.
  if (!interactable_ || !IsActiveAndEnabled() || focused_) {
    return;
  }
  if (InputField* other = Focused(GetEngine())) {
    other->DeactivateInputField();
  }
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) {
    return;
  }
  // Cleared before the listeners run, so one that deactivates or disables the field does not set
  // off a second end of edit.
  focused_ = false;
  Notify(on_end_edit_);
}

void InputField::InsertText(std::string_view typed) {
  if (focused_) {
    SetText(text_ + std::string(typed));
  }
}

void InputField::DeleteBackward() {
  if (!focused_ || text_.empty()) {
    return;
  }
  // Works on code points because one character may take several bytes; cutting a single byte could
  // leave broken UTF-8.
  std::u32string codes = Utf8::Decode(text_);
  codes.pop_back();
  SetText(Utf8::Encode(codes));
}

void InputField::Submit() {
  DeactivateInputField();
}

InputField* InputField::Focused(const Engine& engine) {
  for (const GameObject* root : engine.ActiveScene().RootObjects()) {
    for (InputField* field : root->GetComponentsInChildren<InputField>(true)) {
      if (field->focused_) {
        return field;
      }
    }
  }
  return nullptr;
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

std::string InputField::Filtered(std::string_view text) const {
  std::u32string kept;
  for (const char32_t code : Utf8::Decode(text)) {
    // The limit counts accepted code points, not bytes or refused characters; 0 means no limit.
    if (character_limit_ > 0 && kept.size() >= static_cast<std::size_t>(character_limit_)) {
      break;
    }
    // Position means the place in the kept text: in an integer field "x-5" loses the x, and the
    // minus is then first and stays.
    if (Accepts(code, kept.size(), kept)) {
      kept.push_back(code);
    }
  }
  return Utf8::Encode(kept);
}

bool InputField::Accepts(char32_t code, std::size_t position, const std::u32string& so_far) const {
  const bool digit = code >= U'0' && code <= U'9';
  switch (content_type_) {
    case InputContentType::Standard:
      return code != U'\n' && code != U'\r';
    case InputContentType::IntegerNumber:
      return digit || (code == U'-' && position == 0);
    case InputContentType::DecimalNumber:
      // Only the first point is kept, so "1.2.3" becomes "1.23".
      return digit || (code == U'-' && position == 0) ||
             (code == U'.' && so_far.find(U'.') == std::u32string::npos);
  }
  return false;
}

void InputField::Notify(const std::vector<TextListener>& listeners) {
  // Both list and text are copied: a listener may call SetText, whose nested round reports the
  // newer text while this one carries on with its own.
  const std::vector<TextListener> copy = listeners;
  const std::string text = text_;
  for (const TextListener& listener : copy) {
    GuardedCall([&] { listener(text); }, [&] { return Describe() + " text listener"; });
  }
}

void InputField::ShowText() const {
  if (Label* label = text_label_.Get()) {
    label->SetText(text_);
  }
  // Depends on the text alone, so an empty field keeps its placeholder while focused.
  if (Label* placeholder = placeholder_.Get()) {
    placeholder->GetGameObject().SetActive(text_.empty());
  }
}

}  // namespace platform
