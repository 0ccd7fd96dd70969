/*
 * Fills the component registry with the platform's own types and ties template keys to their
 * setters and members. ComponentRegistry's constructor calls Register, which adds the widgets
 * first and then the rest, so these names are taken before the game can register its own. The
 * helper functions translate enumeration names, because FieldValue would read an enumeration as a
 * whole number. The key strings are what templates are written against; the C++ member behind one
 * may be named differently, as with template and list_ in Dropdown.
 */
#include "platform/template/PlatformComponentTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/recorders/VideoPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/ViewsHolder.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// On a match this sets the label and returns nothing; otherwise the label is left alone. Names
// must match exactly, so "center" is refused where "Center" is accepted.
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
  // get<std::string>() throws on other JSON types; this test sends a number or null to the error
  // below instead.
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
  // Comparing the JSON itself needs no type test: a number or null is simply unequal to the text
  // and ends in the error.
  if (json == "Perspective") {
    camera.SetProjection(Projection::Perspective);
  } else if (json == "Orthographic") {
    camera.SetProjection(Projection::Orthographic);
  } else {
    return "unknown projection " + json.dump();
  }
  return std::nullopt;
}

std::optional<std::string> BindShapeKind(ShapeRenderer& shape, const nlohmann::ordered_json& json) {
  static constexpr std::array<std::pair<std::string_view, ShapeKind>, 4> kNames{{{"Quad", ShapeKind::Quad},
                                                                                 {"Disc", ShapeKind::Disc},
                                                                                 {"Ring", ShapeKind::Ring},
                                                                                 {"Box", ShapeKind::Box}}};
  if (json.is_string()) {
    for (const auto& [name, kind] : kNames) {
      if (json.get<std::string>() == name) {
        shape.SetKind(kind);
        return std::nullopt;
      }
    }
  }
  return "unknown shape " + json.dump();
}

// Shared lookup for tables of names; Enum is deduced from both the table and out, so the two must
// agree. On failure out keeps its value, and BindOverflow counts on that.
template <typename Enum, std::size_t N>
std::optional<std::string> BindEnum(const std::array<std::pair<std::string_view, Enum>, N>& names,
                                    const nlohmann::ordered_json& json, Enum& out) {
  if (json.is_string()) {
    for (const auto& [name, value] : names) {
      if (json.get<std::string>() == name) {
        out = value;
        return std::nullopt;
      }
    }
  }
  return "unknown value " + json.dump();
}

std::optional<std::string> BindOverflow(Label& label, const nlohmann::ordered_json& json) {
  static constexpr std::array<std::pair<std::string_view, TextOverflow>, 4> kNames{
      {{"Overflow", TextOverflow::Overflow},
       {"Shrink", TextOverflow::Shrink},
       {"Wrap", TextOverflow::Wrap},
       {"Ellipsis", TextOverflow::Ellipsis}}};
  // Starts from the current mode so that an unknown name writes the same mode back: with Shrink
  // set, "shrink" returns an error and the label stays at Shrink.
  TextOverflow overflow = label.Overflow();
  std::optional<std::string> error = BindEnum(kNames, json, overflow);
  label.SetOverflow(overflow);
  return error;
}

// Adds the fields that come from the Graphic base, for types deriving from it. The builder is
// taken by value: the copy has the same sink, so the fields land in the type whose chain was
// passed in.
template <typename T>
void RegisterGraphicFields(FieldBuilder<T> builder) {
  builder.Value("color", &Graphic::SetColor).Value("catchesInput", &Graphic::SetCatchesInput);
}

}  // namespace

// Members named here directly are assigned without a setter running. Lambdas written inside this
// function share PlatformComponentTypes's access to the components; moved out to a free function
// they would lose any access granted to the class.
void PlatformComponentTypes::RegisterWidgets(ComponentRegistry& registry) {
  // Declares no fields; the returned builder is dropped, and a template can still name the type.
  registry.Register<RectMask>("RectMask");
  registry.Register<ToggleGroup>("ToggleGroup")
      .Value("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff)
      .Reference("toggles", &ToggleGroup::toggles_);
  // isOn is assigned straight to the member, so binding it runs no Toggle setter, whereas
  // interactable goes through one.
  registry.Register<Toggle>("Toggle")
      .Value("isOn", &Toggle::is_on_)
      .Value("interactable", &Toggle::SetInteractable)
      .Reference("graphic", &Toggle::graphic_);
  registry.Register<InputField>("InputField")
      .Value("text", &InputField::text_)
      .Value("characterLimit", &InputField::character_limit_)
      .Value("interactable", &InputField::SetInteractable)
      .Custom("contentType",
              [](InputField& field, const nlohmann::ordered_json& json) {
                static constexpr std::array<std::pair<std::string_view, InputContentType>, 3> kNames{
                    {{"Standard", InputContentType::Standard},
                     {"IntegerNumber", InputContentType::IntegerNumber},
                     {"DecimalNumber", InputContentType::DecimalNumber}}};
                // An unknown name leaves content_type_ at its former value, since BindEnum writes
                // only on a match.
                return BindEnum(kNames, json, field.content_type_);
              })
      .Reference("textComponent", &InputField::text_label_)
      .Reference("placeholder", &InputField::placeholder_);
  // captionText and template hold paths that start at the dropdown's own object; an object found
  // there without the member's component type is reported as an error.
  registry.Register<Dropdown>("Dropdown")
      .Value("options", &Dropdown::options_)
      .Value("value", &Dropdown::value_)
      .Value("interactable", &Dropdown::SetInteractable)
      .Value("itemHeight", &Dropdown::SetItemHeight)
      .Reference("captionText", &Dropdown::caption_)
      .Reference("template", &Dropdown::list_);
  // The setters' parameter types define the accepted JSON, so changing one from double to int
  // would make a template with 2.5 fail.
  registry.Register<GridLayout>("GridLayout")
      .Value("cellSize", &GridLayout::SetCellSize)
      .Value("spacing", &GridLayout::SetSpacing)
      .Value("padding", &GridLayout::SetPadding)
      .Value("columns", &GridLayout::SetColumns)
      .Value("centreRows", &GridLayout::SetCentreRows)
      .Value("centreVertically", &GridLayout::SetCentreVertically);
  registry.Register<RecyclingScrollList>("RecyclingScrollList")
      .Custom("axis",
              [](RecyclingScrollList& list, const nlohmann::ordered_json& json) {
                static constexpr std::array<std::pair<std::string_view, ScrollAxis>, 2> kNames{
                    {{"Vertical", ScrollAxis::Vertical}, {"Horizontal", ScrollAxis::Horizontal}}};
                // A name is required here; Value on the enumeration would take a number and check
                // it only against the underlying type's range.
                return BindEnum(kNames, json, list.axis_);
              })
      .Value("spacing", &RecyclingScrollList::SetSpacing)
      .Value("defaultItemSize", &RecyclingScrollList::SetDefaultItemSize)
      .Value("dragEnabled", &RecyclingScrollList::SetDragEnabled)
      .Reference("content", &RecyclingScrollList::content_);
}

// Names must be unique across this function and RegisterWidgets: a second use logs an error and
// its fields go to a sink that drops them. The same happens to a game component that reuses a name
// from here.
void PlatformComponentTypes::Register(ComponentRegistry& registry) {
  RegisterWidgets(registry);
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
  // The inner chain returns a reference to the temporary builder, which lives until the end of the
  // full statement; RegisterGraphicFields copies it before then.
  RegisterGraphicFields(registry.Register<Image>("Image")
                            .Value("sprite", &Image::SetSprite)
                            .Value("material", &Image::SetMaterial)
                            .Value("fillAmount", &Image::SetFillAmount)
                            .Value("alphaHitThreshold", &Image::SetAlphaHitThreshold));
  // Has no fields beyond those of Graphic.
  RegisterGraphicFields(registry.Register<TouchArea>("TouchArea"));
  RegisterGraphicFields(registry.Register<Label>("Label")
                            .Value("text", &Label::SetText)
                            .Value("fontSize", &Label::SetFontSize)
                            .Value("richText", &Label::SetRichText)
                            .Value("fontAsset", &Label::SetFontAsset)
                            .Value("maxVisibleCharacters", &Label::SetMaxVisibleCharacters)
                            .Custom("alignment", BindAlignment)
                            .Custom("overflow", BindOverflow));
  registry.Register<Camera>("Camera")
      .Custom("projection", BindProjection)
      .Value("fieldOfView", &Camera::SetFieldOfView)
      .Value("orthographicSize", &Camera::SetOrthographicSize)
      .Value("nearClipPlane", &Camera::SetNearClipPlane);
  // SetIsTrigger belongs to Collider; Value accepts it because Collider is a base of BoxCollider.
  registry.Register<BoxCollider>("BoxCollider")
      .Value("center", &BoxCollider::SetCenter)
      .Value("size", &BoxCollider::SetSize)
      .Value("isTrigger", &Collider::SetIsTrigger);
  registry.Register<SphereCollider>("SphereCollider")
      .Value("center", &SphereCollider::SetCenter)
      .Value("radius", &SphereCollider::SetRadius)
      .Value("isTrigger", &Collider::SetIsTrigger);
  // The whole JSON value goes to SetStates, and what that returns becomes the binder's result, so
  // the layout of states is judged there and not here.
  registry.Register<Animator>("Animator")
      .Custom("states",
              [](Animator& animator, const nlohmann::ordered_json& json) { return animator.SetStates(json); })
      .Value("speed", &Animator::SetSpeed);
  registry.Register<ParticleSystem>("ParticleSystem")
      .Value("duration", &ParticleSystem::SetDuration)
      .Value("loop", &ParticleSystem::SetLoop)
      .Value("startDelay", &ParticleSystem::SetStartDelay)
      .Value("startLifetime", &ParticleSystem::SetStartLifetime)
      .Value("emissionEnabled", &ParticleSystem::SetEmissionEnabled)
      .Value("rateOverTime", &ParticleSystem::SetRateOverTime)
      .Value("startColor", &ParticleSystem::SetStartColor)
      .Value("playOnAwake", &ParticleSystem::SetPlayOnAwake);
  // As with the Animator's states, SetAnimations receives the raw JSON and reports the problem
  // itself.
  registry.Register<SkeletonAnimation>("SkeletonAnimation")
      .Custom("animations", [](SkeletonAnimation& skeleton,
                               const nlohmann::ordered_json& json) { return skeleton.SetAnimations(json); })
      .Value("timeScale", &SkeletonAnimation::SetTimeScale);
  registry.Register<VideoPlayer>("VideoPlayer")
      .Value("clip", &VideoPlayer::SetClip)
      .Value("isLooping", &VideoPlayer::SetLooping)
      .Value("length", &VideoPlayer::SetLength);
  // color is declared in this type's own chain, so a change to RegisterGraphicFields does not
  // reach it.
  registry.Register<ShapeRenderer>("ShapeRenderer")
      .Custom("kind", BindShapeKind)
      .Value("color", &ShapeRenderer::SetColor)
      .Value("size", &ShapeRenderer::SetSize)
      .Value("innerRatio", &ShapeRenderer::SetInnerRatio)
      .Value("sortingOrder", &ShapeRenderer::SetSortingOrder);
}

}  // namespace platform
