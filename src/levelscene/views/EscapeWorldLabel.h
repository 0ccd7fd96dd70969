#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

// A counter text standing at its object's place on the board: a screen label of its own that follows the
// main camera's projection of the object every frame, sized so that its letters are FontSize world units
// high, with its icon (a sprite as high as the letters) on the text's left when it has one, both standing on
// a plate (a solid badge behind them) when it has one, so that the count reads over whatever lies under it.
// Hidden while its object is inactive.
class EscapeWorldLabel final : public platform::Component {
 public:
  static constexpr int kSortingOrder = 30;
  using TextChangedHandler = std::function<void(const EscapeWorldLabel&)>;

  // Every label's text changes reach the handler until it unsubscribes with the returned id.
  static int SubscribeTextChanged(TextChangedHandler handler);
  static void UnsubscribeTextChanged(int id);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  double FontSize() const { return font_size_; }
  void SetFontSize(double size) { font_size_ = size; }
  void SetColor(platform::Color color);
  platform::Color GetColor() const { return color_; }
  const std::string& Icon() const { return icon_; }
  // Takes effect when the label is created.
  void SetIcon(std::string sprite) { icon_ = std::move(sprite); }
  const std::string& Plate() const { return plate_; }
  // Takes effect when the label is created.
  void SetPlate(std::string sprite) { plate_ = std::move(sprite); }
  // Marks the screen label a shadow of another (see platform::Label::IsShadow).
  void SetShadow(bool shadow);
  int SortingOrder() const { return sorting_order_; }
  // Takes effect when the label is created.
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // Null before creation or once destroyed.
  platform::Label* ScreenLabel() const;
  // Moves the screen label to the object's projection now.
  void Follow();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { Follow(); }
  void OnDestroy() override;

 private:
  static constexpr platform::Vector2 kTextBox{240, 120};
  // Shares of the letters' height: between icon and text, the plate's margin beside them, the plate's height.
  static constexpr double kGapShare = 0.1;
  static constexpr double kPlatePaddingShare = 0.15;
  static constexpr double kPlateHeightShare = 1.0;

  platform::Image* AddImage(const char* name, const std::string& sprite);
  // Centres icon and text together on the screen point, the icon a small gap left of the text, and lays the
  // plate under both.
  void PlaceParts(double font_size);
  static std::map<int, TextChangedHandler>& TextChangedHandlers();

  std::string text_;
  double font_size_ = 0.8;
  platform::Color color_{1, 1, 1, 1};
  std::string icon_;
  std::string plate_;
  int sorting_order_ = kSortingOrder;
  bool shadow_ = false;
  platform::WeakHandle<platform::GameObject> screen_object_;
  platform::WeakHandle<platform::Label> label_;
  platform::WeakHandle<platform::Image> icon_image_;
  platform::WeakHandle<platform::Image> plate_image_;
};

}  // namespace escape
