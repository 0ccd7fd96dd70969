#include "framework/FrameworkComponentTypes.h"

#include "framework/AnimPlaySoundBehaviour.h"
#include "framework/ButtonInteractableSetImage.h"
#include "framework/CustomButton.h"
#include "framework/LanguageRichText.h"
#include "framework/LanguageText.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {
namespace {

template <typename Language>
void RegisterLanguage(platform::ComponentRegistry& registry, const char* name) {
  registry.Register<Language>(name)
      .Value("key", &LanguageBase::SetKey)
      .Value("awake", &LanguageBase::SetAwake);
}

}  // namespace

void FrameworkComponentTypes::Register(platform::ComponentRegistry& registry) {
  RegisterLanguage<LanguageText>(registry, "LanguageText");
  RegisterLanguage<LanguageRichText>(registry, "LanguageRichText");
  registry.Register<CustomButton>("CustomButton")
      .Value("Interactable", &CustomButton::SetInteractable)
      .Value("TouchAnimation", &CustomButton::SetTouchAnimation)
      .Value("duration", &CustomButton::SetPressDuration)
      .Value("scaleStep", &CustomButton::SetPressScaleStep)
      .Value("penetrate", &CustomButton::SetPenetrate)
      .Value("ButtonPlaySound", &CustomButton::SetButtonPlaySound)
      .Value("soundName", &CustomButton::SetSoundName)
      .Value("ButtonTag", &CustomButton::SetButtonTag)
      .Value("ButtonMsg", &CustomButton::SetButtonMsg);
  registry.Register<ButtonInteractableSetImage>("ButtonInteractableSetImage")
      .Value("disabledSprite", &ButtonInteractableSetImage::SetDisabledSprite);
  registry.Register<AnimPlaySoundBehaviour>("AnimPlaySoundBehaviour")
      .Value("soundName", &AnimPlaySoundBehaviour::SetSoundName);
}

}  // namespace escape
