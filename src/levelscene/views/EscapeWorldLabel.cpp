#include "levelscene/views/EscapeWorldLabel.h"

#include "framework/CameraManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void EscapeWorldLabel::SetText(std::string text) {
  text_ = std::move(text);
  if (platform::Label* label = label_.Get()) {
    label->SetText(text_);
  }
}

void EscapeWorldLabel::SetColor(platform::Color color) {
  color_ = color;
  if (platform::Label* label = label_.Get()) {
    label->SetColor(color_);
  }
}

platform::Label* EscapeWorldLabel::ScreenLabel() const {
  return label_.Get();
}

void EscapeWorldLabel::OnCreate() {
  platform::GameObject& object = GetEngine().CreateObject("WorldLabel " + GetGameObject().Name());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({240, 120});
  object.AddComponent<platform::Canvas>()->SetSortingOrder(kSortingOrder);
  platform::Label* label = object.AddComponent<platform::Label>();
  label->SetAlignment(platform::TextAlignment::Center);
  label->SetCatchesInput(false);
  label->SetRichText(false);
  label->SetText(text_);
  label->SetColor(color_);
  screen_object_ = object.Handle();
  label_ = platform::WeakHandle<platform::Label>(label);
  if (!icon_.empty()) {
    platform::GameObject& icon = GetEngine().CreateObject("Icon", &object);
    icon.AddComponent<platform::RectTransform>();
    platform::Image* image = icon.AddComponent<platform::Image>();
    image->SetSprite(icon_);
    image->SetCatchesInput(false);
    icon_image_ = platform::WeakHandle<platform::Image>(image);
  }
  object.SetActive(GetGameObject().ActiveInHierarchy());
}

void EscapeWorldLabel::OnEnable() {
  if (platform::GameObject* object = screen_object_.Get()) {
    object->SetActive(true);
    Follow();
  }
}

void EscapeWorldLabel::OnDisable() {
  if (platform::GameObject* object = screen_object_.Get()) {
    object->SetActive(false);
  }
}

void EscapeWorldLabel::OnDestroy() {
  if (platform::GameObject* object = screen_object_.Get()) {
    object->Destroy();
  }
}

void EscapeWorldLabel::Follow() {
  platform::GameObject* object = screen_object_.Get();
  platform::Label* label = label_.Get();
  const CameraManager* cameras = CameraManager::Instance();
  const platform::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
  if (object == nullptr || label == nullptr || camera == nullptr) {
    return;
  }
  const platform::Vector3 world = GetTransform().Position();
  const platform::Vector3 point = camera->WorldToScreenPoint(world);
  const platform::Vector3 top = camera->WorldToScreenPoint(world + camera->GetTransform().Up() * font_size_);
  const double font_size =
      std::max(1.0, (platform::Vector2{top.x, top.y} - platform::Vector2{point.x, point.y}).Magnitude());
  object->GetTransform().SetPosition({point.x, point.y, 0});
  label->SetFontSize(font_size);
  PlaceIcon({point.x, point.y}, font_size);
}

void EscapeWorldLabel::PlaceIcon(platform::Vector2 point, double font_size) {
  platform::Image* image = icon_image_.Get();
  platform::Label* label = label_.Get();
  if (image == nullptr || label == nullptr) {
    return;
  }
  // An icon counts something: without a count it shows nothing either.
  image->GetGameObject().SetActive(!text_.empty());
  double text_width = 0;
  for (const platform::TextCharacter& character : label->Layout().Characters()) {
    text_width += character.corners[3].x - character.corners[0].x;
  }
  const double gap = font_size * 0.1;
  screen_object_.Get()->GetTransform().SetPosition({point.x + (font_size + gap) / 2, point.y, 0});
  auto* rect = image->GetGameObject().GetComponent<platform::RectTransform>();
  rect->SetSizeDelta({font_size, font_size});
  rect->SetAnchoredPosition({-(text_width / 2 + gap + font_size / 2), 0});
}

}  // namespace escape
