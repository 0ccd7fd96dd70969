#pragma once

#include <optional>
#include <string>

#include "framework/EventFunction.h"
#include "platform/core/Component.h"

namespace escape {

// Binds the label on its object to a language key. With `awake` set it shows the key's text at creation and
// again after every language change; it holds at most one subscription to the change event and drops it when
// destroyed.
class LanguageBase : public platform::Component {
 public:
  LanguageBase() = default;
  explicit LanguageBase(std::string key, bool awake = true) : key_(std::move(key)), awake_(awake) {}

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  bool Awake() const { return awake_; }
  void SetAwake(bool awake) { awake_ = awake; }

  // Language changes then run `func` instead of this component's own OnSet.
  void SetEventFunction(EventFunction func);
  // Unsubscribes; the remembered callback stays for ExecuteEventFunction.
  void RemoveEventFunction();
  void ExecuteEventFunction() const;
  void SetContents(std::string language_key);

  virtual void OnSet() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::string key_;
  bool awake_ = true;
  std::optional<EventFunction> event_function_;
};

}  // namespace escape
