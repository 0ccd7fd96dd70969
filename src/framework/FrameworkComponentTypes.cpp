/*
 * Tells the component registry which framework components exist by name and how each named field
 * reaches the object. Register is the entry point: it hands the widgets, the effects and the
 * language labels to helpers, then adds the button, its image look and the animation sound itself.
 * A field is bound either to a setter or straight to a data member. The strings have to agree with
 * the names that templates use, so renaming one here alone cuts off the templates that still carry
 * the old name.
 */
#include "framework/FrameworkComponentTypes.h"

#include "framework/AnimPlaySoundBehaviour.h"
#include "framework/ButtonInteractableSetImage.h"
#include "framework/CustomButton.h"
#include "framework/LanguageRichText.h"
#include "framework/LanguageText.h"
#include "framework/pfx/AnimationPfx.h"
#include "framework/pfx/MessagePfx.h"
#include "framework/pfx/NumberPfx.h"
#include "framework/pfx/PfxBehaviour.h"
#include "framework/widgets/AdaptXOrYScale.h"
#include "framework/widgets/AreaFitMono.h"
#include "framework/widgets/AutoRotate.h"
#include "framework/widgets/AutoScale.h"
#include "framework/widgets/EmptyImage.h"
#include "framework/widgets/FillNumber.h"
#include "framework/widgets/ImageAlpha.h"
#include "framework/widgets/ImageGamma.h"
#include "framework/widgets/LongScenePositionFitMono.h"
#include "framework/widgets/Rotate.h"
#include "framework/widgets/TextCircleEffect.h"
#include "framework/widgets/UIRaycastTarget.h"
#include "framework/widgets/VersionDisplay.h"
#include "platform/recorders/Animator.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {
namespace {

// Both setters live in LanguageBase, so one helper serves both label types. OnCreate reads `awake`
// once, so the value decides about the subscription only when it is set before that.
template <typename Language>
void RegisterLanguage(platform::ComponentRegistry& registry, const char* name) {
  registry.Register<Language>(name)
      .Value("key", &LanguageBase::SetKey)
      .Value("awake", &LanguageBase::SetAwake);
}

}  // namespace

void FrameworkComponentTypes::RegisterEffects(platform::ComponentRegistry& registry) {
  // Binds the two fields that the effect types share and returns the registration, so that a
  // subclass can chain its own. The empty type_identity argument lets the call deduce Behaviour,
  // which a lambda call cannot be given in angle brackets.
  const auto register_pfx = [&registry]<typename Behaviour>(std::type_identity<Behaviour>, const char* name) {
    return registry.Register<Behaviour>(name)
        .Reference("renderers", &PfxBehaviour::renderers_)
        .Reference("alphaGroup", &PfxBehaviour::alpha_group_);
  };
  // The base is registered as well, with the shared fields alone, so it can be used under its own
  // name.
  register_pfx(std::type_identity<PfxBehaviour>{}, "PfxBehaviour");
  register_pfx(std::type_identity<AnimationPfx>{}, "AnimationPfx")
      .Reference("animation", &AnimationPfx::animation_)
      .Value("state", &AnimationPfx::state_);
  register_pfx(std::type_identity<MessagePfx>{}, "MessagePfx").Reference("text", &MessagePfx::text_);
  register_pfx(std::type_identity<NumberPfx>{}, "NumberPfx").Reference("text", &NumberPfx::text_);
}

void FrameworkComponentTypes::RegisterWidgets(platform::ComponentRegistry& registry) {
  // A type registered without chained calls gets no fields here; a new template field needs its
  // own Value or Reference call.
  registry.Register<FillNumber>("FillNumber");
  registry.Register<ImageAlpha>("ImageAlpha");
  // Inherited setters can be bound directly: the color setter comes from Graphic, and for
  // ImageGamma below the sprite setter comes from Image.
  registry.Register<UIRaycastTarget>("UIRaycastTarget").Value("color", &platform::Graphic::SetColor);
  registry.Register<EmptyImage>("EmptyImage");
  registry.Register<ImageGamma>("ImageGamma")
      .Value("sprite", &platform::Image::SetSprite)
      .Value("color", &platform::Graphic::SetColor);
  registry.Register<VersionDisplay>("VersionDisplay");
  registry.Register<AdaptXOrYScale>("AdaptXOrYScale");
  registry.Register<LongScenePositionFitMono>("LongScenePositionFitMono")
      .Value("position", &LongScenePositionFitMono::SetPosition);
  registry.Register<AreaFitMono>("AreaFitMono")
      .Value("bUpOffset", &AreaFitMono::SetUpOffset)
      .Value("bDownOffset", &AreaFitMono::SetDownOffset);
  // The rect goes straight into the member, while OverSize passes through its setter, so a change
  // to that setter affects only the latter.
  registry.Register<AutoScale>("AutoScale")
      .Reference("screenRectTransform", &AutoScale::screen_rect_transform_)
      .Value("OverSize", &AutoScale::SetOverSize);
  registry.Register<Rotate>("Rotate");
  registry.Register<AutoRotate>("AutoRotate")
      .Value("rotateAxis", &AutoRotate::SetRotateAxis)
      .Value("rotateSpeed", &AutoRotate::SetRotateSpeed);
  registry.Register<TextCircleEffect>("TextCircleEffect")
      .Value("useCircle", &TextCircleEffect::SetUseCircle)
      .Value("curveRadius", &TextCircleEffect::SetCurveRadius)
      .Value("curveDegree", &TextCircleEffect::SetCurveDegree)
      .Value("centerOffset", &TextCircleEffect::SetCenterOffset);
}

void FrameworkComponentTypes::Register(platform::ComponentRegistry& registry) {
  RegisterWidgets(registry);
  RegisterEffects(registry);
  RegisterLanguage<LanguageText>(registry, "LanguageText");
  RegisterLanguage<LanguageRichText>(registry, "LanguageRichText");
  // Field names and setters differ in places: `duration` feeds SetPressDuration and `scaleStep`
  // feeds SetPressScaleStep. The mixed case of the strings is part of the names and has to be
  // kept.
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
  // CustomButton has a `soundName` too; each is bound to the setter of its own type.
  registry.Register<AnimPlaySoundBehaviour>("AnimPlaySoundBehaviour")
      .Value("soundName", &AnimPlaySoundBehaviour::SetSoundName);
}

}  // namespace escape
