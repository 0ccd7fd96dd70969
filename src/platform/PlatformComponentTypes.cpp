/*
 * Fills a registry with the platform's component types and the field names templates use for them.
 * Most fields go straight to a setter through Value. Enumerations are spelled as names in the
 * JSON, so they use Custom with the two Bind functions here, which return an error text for a name
 * they don't know. Fields shared by graphics are added by one helper after a type's own fields.
 */
#include "platform/PlatformComponentTypes.h"

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/CanvasScaler.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SphereCollider.h"
#include "platform/TouchArea.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Names match exactly, including case: "center" is refused with the text unknown alignment
// "center", and the label keeps its alignment.
std::optional<std::string> BindAlignment(Label& label, const nlohmann::ordered_json& json) {
  static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kNames{{
      {"TopLeft", TextAlignment::TopLeft},
      {"Top", TextAlignment::Top},
      {"TopRight", TextAlignment::TopRight},
      {"Left", TextAlignment::Left},
      {"Center", TextAlignment::Center},
      {"Right", TextAlignment::Right},
      {"BottomLeft", TextAlignment::BottomLeft},
      {"Bottom", TextAlignment::Bottom},
      {"BottomRight", TextAlignment::BottomRight},
  }};
  // The type check must come first, since get<std::string> throws on a value that is not a string.
  if (json.is_string()) {
    for (const auto& [name, alignment] : kNames) {
      if (json.get<std::string>() == name) {
        label.SetAlignment(alignment);
        return std::nullopt;
      }
    }
  }
  return "unknown alignment " + json.dump();
}

std::optional<std::string> BindProjection(Camera& camera, const nlohmann::ordered_json& json) {
  // Comparing a JSON number, null or object with a string is simply false, so such values fall
  // through to the error without a type check.
  if (json == "Perspective") {
    camera.SetProjection(Projection::Perspective);
  } else if (json == "Orthographic") {
    camera.SetProjection(Projection::Orthographic);
  } else {
    return "unknown projection " + json.dump();
  }
  return std::nullopt;
}

// The builder is taken by value, but its copy refers to the same ComponentType, so the fields
// still land in the registry. T must derive from Graphic, or the assertion in Value stops the
// build.
template <typename T>
void RegisterGraphicFields(ComponentTypeBuilder<T> builder) {
  builder.Value("color", &Graphic::SetColor).Value("catchesInput", &Graphic::SetCatchesInput);
}

}  // namespace

// Running this twice on one registry logs an error for each type and leaves the first
// registrations as they were.
void PlatformComponentTypes::Register(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas")
      .Value("sortingOrder", &Canvas::SetSortingOrder)
      .Value("overrideSorting", &Canvas::SetOverrideSorting);
  registry.Register<CanvasScaler>("CanvasScaler")
      .Value("referenceResolution", &CanvasScaler::SetReferenceResolution)
      .Value("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);
  registry.Register<CanvasGroup>("CanvasGroup")
      .Value("alpha", &CanvasGroup::SetAlpha)
      .Value("interactable", &CanvasGroup::SetInteractable)
      .Value("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .Value("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
  RegisterGraphicFields(registry.Register<Image>("Image")
                            .Value("sprite", &Image::SetSprite)
                            .Value("material", &Image::SetMaterial)
                            .Value("fillAmount", &Image::SetFillAmount)
                            .Value("alphaHitThreshold", &Image::SetAlphaHitThreshold));
  // TouchArea declares no fields of its own, only the shared graphic ones.
  RegisterGraphicFields(registry.Register<TouchArea>("TouchArea"));
  RegisterGraphicFields(registry.Register<Label>("Label")
                            .Value("text", &Label::SetText)
                            .Value("fontSize", &Label::SetFontSize)
                            .Value("richText", &Label::SetRichText)
                            .Value("fontAsset", &Label::SetFontAsset)
                            .Value("maxVisibleCharacters", &Label::SetMaxVisibleCharacters)
                            .Custom("alignment", BindAlignment));
  registry.Register<Camera>("Camera")
      .Custom("projection", BindProjection)
      .Value("fieldOfView", &Camera::SetFieldOfView)
      .Value("orthographicSize", &Camera::SetOrthographicSize)
      .Value("nearClipPlane", &Camera::SetNearClipPlane);
  // The trigger flag is set through the Collider base class, which Value accepts for a derived
  // type.
  registry.Register<BoxCollider>("BoxCollider")
      .Value("center", &BoxCollider::SetCenter)
      .Value("size", &BoxCollider::SetSize)
      .Value("isTrigger", &Collider::SetIsTrigger);
  registry.Register<SphereCollider>("SphereCollider")
      .Value("center", &SphereCollider::SetCenter)
      .Value("radius", &SphereCollider::SetRadius)
      .Value("isTrigger", &Collider::SetIsTrigger);
}

}  // namespace platform
