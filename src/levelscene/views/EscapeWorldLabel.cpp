/*
 * Mirrors a board object into a separate screen canvas holding the text and, when set, a plate and
 * an icon. The setters store their values first, so they work before creation, and OnCreate
 * applies what has been stored. Follow then runs in each late update to project the object's
 * position, derive a pixel font size and lay out the parts. The canvas and its parts are held by
 * weak handles, so calls after their destruction find null and do nothing to them. Text changes
 * are also announced to handlers shared by all labels.
 */
#include "levelscene/views/EscapeWorldLabel.h"

#include "framework/CameraManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {

// A static inside the function is built on first use, so subscribing works even while other
// statics are still being initialised.
std::map<int, EscapeWorldLabel::TextChangedHandler>& EscapeWorldLabel::TextChangedHandlers() {
  static std::map<int, TextChangedHandler> handlers;
  return handlers;
}

// Ids count up from 1 and aren't reused, so a stale id can't remove a later subscriber.
int EscapeWorldLabel::SubscribeTextChanged(TextChangedHandler handler) {
  static int next_id = 1;
  const int id = next_id++;
  TextChangedHandlers().emplace(id, std::move(handler));
  return id;
}

void EscapeWorldLabel::UnsubscribeTextChanged(int id) {
  TextChangedHandlers().erase(id);
}

// The text isn't compared with the old one: setting the same text again notifies the handlers too.
void EscapeWorldLabel::SetText(std::string text) {
  text_ = std::move(text);
  if (platform::Label* label = label_.Get()) {
    label->SetText(text_);
  }
  // A handler may unsubscribe itself or others while the change goes round.
  const std::map<int, TextChangedHandler> handlers = TextChangedHandlers();
  // Iterating over a copy keeps the loop valid when the shared map changes. The lookup skips a
  // handler removed earlier in this round, and one added during it first hears the next change.
  for (const auto& [id, handler] : handlers) {
    if (TextChangedHandlers().contains(id)) {
      handler(*this);
    }
  }
}

void EscapeWorldLabel::SetColor(platform::Color color) {
  color_ = color;
  if (platform::Label* label = label_.Get()) {
    label->SetColor(color_);
  }
}

void EscapeWorldLabel::SetShadow(bool shadow) {
  shadow_ = shadow;
  if (platform::Label* label = label_.Get()) {
    label->SetShadow(shadow_);
  }
}

platform::Label* EscapeWorldLabel::ScreenLabel() const {
  return label_.Get();
}

// Builds the canvas without a parent, so it doesn't inherit this object's place, scale or active
// state. That is why enabling, disabling and destroying are passed on by hand.
void EscapeWorldLabel::OnCreate() {
  platform::GameObject& object = GetEngine().CreateObject("WorldLabel " + GetGameObject().Name());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta(kTextBox);
  object.AddComponent<platform::Canvas>()->SetSortingOrder(sorting_order_);
  screen_object_ = object.Handle();
  // The plate first: a canvas draws its children in order, so it stays under the text and the icon.
  if (!plate_.empty()) {
    plate_image_ = platform::WeakHandle<platform::Image>(AddImage("Plate", plate_));
  }
  platform::GameObject& text = GetEngine().CreateObject("Text", &object);
  text.AddComponent<platform::RectTransform>()->SetSizeDelta(kTextBox);
  platform::Label* label = text.AddComponent<platform::Label>();
  label->SetAlignment(platform::TextAlignment::Center);
  label->SetCatchesInput(false);
  label->SetRichText(false);
  label->SetText(text_);
  label->SetColor(color_);
  label->SetShadow(shadow_);
  label_ = platform::WeakHandle<platform::Label>(label);
  if (!icon_.empty()) {
    icon_image_ = platform::WeakHandle<platform::Image>(AddImage("Icon", icon_));
  }
  // The object may be inactive at creation, and the canvas must then start hidden as well.
  object.SetActive(GetGameObject().ActiveInHierarchy());
}

// Needs screen_object_ to be set already, since the new part becomes its child.
platform::Image* EscapeWorldLabel::AddImage(const char* name, const std::string& sprite) {
  platform::GameObject& part = GetEngine().CreateObject(name, screen_object_.Get());
  part.AddComponent<platform::RectTransform>();
  platform::Image* image = part.AddComponent<platform::Image>();
  image->SetSprite(sprite);
  image->SetCatchesInput(false);
  return image;
}

void EscapeWorldLabel::OnEnable() {
  if (platform::GameObject* object = screen_object_.Get()) {
    object->SetActive(true);
    // The object may have moved while hidden, so the label is placed at once and doesn't show at
    // its old spot until the late update.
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
  // Projects a second point one letter height above the first along the camera's up direction. The
  // pixel distance between the two is the font size: if 0.8 world units span 40 pixels, the font
  // size is 40. It is at least 1, however far away the object is.
  const platform::Vector3 top = camera->WorldToScreenPoint(world + camera->GetTransform().Up() * font_size_);
  const double font_size =
      std::max(1.0, (platform::Vector2{top.x, top.y} - platform::Vector2{point.x, point.y}).Magnitude());
  object->GetTransform().SetPosition({point.x, point.y, 0});
  label->SetFontSize(font_size);
  // Comes after SetFontSize because the text's width is measured from the label's layout at the
  // new size.
  PlaceParts(font_size);
}

// Works in offsets from the canvas centre. With font size 40 and a text 60 wide, the gap is 4 and
// the icon takes 44, so the row is 104 wide. The text moves to 22 and the icon to -32: the icon
// covers -52 to -12 and the text -8 to 52, which leaves the gap of 4. A plate would be 104 + 12 =
// 116 wide and 40 high. Without an icon the text stays at 0.
void EscapeWorldLabel::PlaceParts(double font_size) {
  platform::Label* label = label_.Get();
  if (label == nullptr) {
    return;
  }
  // An icon or a plate marks a count: without a count they show nothing either.
  const bool counted = !text_.empty();
  double text_width = 0;
  for (const platform::TextCharacter& character : label->Layout().Characters()) {
    text_width += character.corners[3].x - character.corners[0].x;
  }
  const double gap = font_size * kGapShare;
  platform::Image* icon = icon_image_.Get();
  const double icon_width = icon != nullptr ? font_size + gap : 0;
  const double width = text_width + icon_width;
  label->GetRectTransform()->SetAnchoredPosition({(width - text_width) / 2, 0});
  if (icon != nullptr) {
    // Set again on each placement, so the icon comes back once the text is no longer empty.
    icon->GetGameObject().SetActive(counted);
    auto* rect = icon->GetRectTransform();
    rect->SetSizeDelta({font_size, font_size});
    rect->SetAnchoredPosition({(font_size - width) / 2, 0});
  }
  if (platform::Image* plate = plate_image_.Get()) {
    plate->GetGameObject().SetActive(counted);
    plate->GetRectTransform()->SetSizeDelta(
        {width + 2 * font_size * kPlatePaddingShare, font_size * kPlateHeightShare});
  }
}

}  // namespace escape
