/*
 * Creates UI objects under a given parent: AddChild makes the object with its RectTransform, and
 * AddLabel puts a styled Label on such a child.
 */
#include "platform/ui/PanelBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform::PanelBuilder {

GameObject& AddChild(Engine& engine, GameObject& parent, const std::string& name, double x, double y,
                     double width, double height) {
  GameObject& child = engine.CreateObject(name, &parent);
  RectTransform* rect = child.AddComponent<RectTransform>();
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({x, y});
  return child;
}

Label& AddLabel(Engine& engine, GameObject& parent, const std::string& name, double y, double font_size) {
  // The rectangle is 780 wide and 1.6 times the font size high, so size 40 gives a height of 64.
  Label* label = AddChild(engine, parent, name, 0, y, 780, font_size * 1.6).AddComponent<Label>();
  label->SetFontSize(font_size);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor({0, 0, 0, 1});
  label->SetCatchesInput(false);
  return *label;
}

}  // namespace platform::PanelBuilder
