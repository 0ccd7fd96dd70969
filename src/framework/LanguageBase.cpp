/*
 * Keeps a component subscribed to language changes until it is destroyed, remembering the handler
 * so that it can be removed or run by hand.
 */
#include "framework/LanguageBase.h"

#include "framework/MultilingualManager.h"

namespace escape {

void LanguageBase::OnCreate() {
  if (!awake_) {
    return;
  }
  OnSet();
  SetEventFunction(EventFunction(this, &LanguageBase::OnSet));
}

void LanguageBase::OnDestroy() {
  RemoveEventFunction();
}

void LanguageBase::SetEventFunction(EventFunction func) {
  RemoveEventFunction();
  // Copied before the move below, because RemoveEventFunction later needs it to find the
  // subscription.
  event_function_ = func;
  MultilingualManager::Instance().AddEventHandler(std::move(func));
}

void LanguageBase::RemoveEventFunction() {
  // The HasInstance check keeps a late teardown from calling Instance when no manager exists.
  if (event_function_ && MultilingualManager::HasInstance()) {
    MultilingualManager::Instance().RemoveEventHandler(*event_function_);
  }
}

void LanguageBase::ExecuteEventFunction() const {
  if (event_function_) {
    (*event_function_)();
  }
}

void LanguageBase::SetContents(std::string language_key) {
  key_ = std::move(language_key);
  OnSet();
}

}  // namespace escape
