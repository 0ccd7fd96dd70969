#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

// A one-line text entry. A click focuses it (when interactable); the window backend then hands it the
// typed text and the erase and submit keys. The text label shows the text, the placeholder label (both may
// be null) shows only while the text is empty. A character limit of 0 means none; characters the content
// type refuses are dropped. Text is UTF-8 and counted in code points.
class InputField final : public Component, public IPointerClickHandler {
 public:
  using TextListener = std::function<void(const std::string&)>;

  const std::string& Text() const { return text_; }
  // Cut to the limit and the content type; tells the value listeners when it changes.
  void SetText(std::string text);
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  InputContentType ContentType() const { return content_type_; }
  void SetContentType(InputContentType type) { content_type_ = type; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  void SetTextLabel(Label* label);
  void SetPlaceholder(Label* placeholder);

  bool IsFocused() const { return focused_; }
  // Focuses this field and unfocuses any other of the engine.
  void ActivateInputField();
  // Ends the edit: the end-edit listeners hear the text.
  void DeactivateInputField();
  // While focused.
  void InsertText(std::string_view typed);
  void DeleteBackward();
  void Submit();

  void AddValueChanged(TextListener listener) { on_value_changed_.push_back(std::move(listener)); }
  void AddEndEdit(TextListener listener) { on_end_edit_.push_back(std::move(listener)); }

  // The focused field of the engine's active scene, for the backend; null when none.
  static InputField* Focused(const Engine& engine);

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  friend class PlatformComponentTypes;

  std::string Filtered(std::string_view text) const;
  bool Accepts(char32_t code, std::size_t position, const std::u32string& so_far) const;
  void Notify(const std::vector<TextListener>& listeners);
  void ShowText() const;

  std::string text_;
  int character_limit_ = 0;
  InputContentType content_type_ = InputContentType::Standard;
  bool interactable_ = true;
  bool focused_ = false;
  WeakHandle<Label> text_label_;
  WeakHandle<Label> placeholder_;
  std::vector<TextListener> on_value_changed_;
  std::vector<TextListener> on_end_edit_;
};

}  // namespace platform
