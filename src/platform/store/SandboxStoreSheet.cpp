/*
 * Shows a waiting sandbox purchase and returns the player's choice. OnCreate builds the whole
 * sheet once and leaves it hidden; OnUpdate then asks the store whether a purchase waits and shows
 * or hides the sheet to match. A click runs the button's action, which goes through Answer to the
 * store.
 */
#include "platform/store/SandboxStoreSheet.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/SandboxSheetButton.h"
#include "platform/store/SandboxStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelBuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SandboxStoreSheet::OnCreate() {
  GameObject& owner = GetGameObject();
  if (owner.GetComponent<RectTransform>() == nullptr) {
    owner.AddComponent<RectTransform>();
  }
  owner.GetComponent<RectTransform>()->StretchOverParent();
  // The sheet is a child object, so hiding it leaves the object this component sits on as it is.
  sheet_ = &GetEngine().CreateObject("SandboxStoreSheet", &owner);
  sheet_->AddComponent<RectTransform>()->StretchOverParent();
  Canvas* canvas = sheet_->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  Image* shade = sheet_->AddComponent<Image>();
  shade->SetColor({0, 0, 0, 0.6});
  GameObject& panel = PanelBuilder::AddChild(GetEngine(), *sheet_, "Panel", 0, 0, 840, 560);
  panel.AddComponent<Image>()->SetColor({0.95, 0.95, 0.95, 1});
  PanelBuilder::AddLabel(GetEngine(), panel, "Title", 200, 44).SetText("Sandbox store: no money is taken");
  product_ = &PanelBuilder::AddLabel(GetEngine(), panel, "Product", 90, 52);
  price_ = &PanelBuilder::AddLabel(GetEngine(), panel, "Price", -10, 64);
  AddButton(panel, "Buy", 190, "Buy", true);
  AddButton(panel, "Cancel", -190, "Cancel", false);
  sheet_->SetActive(false);
}

bool SandboxStoreSheet::IsShown() const {
  return sheet_ != nullptr && sheet_->ActiveSelf();
}

void SandboxStoreSheet::OnUpdate() {
  const StoreProduct* awaiting = store_.AwaitingAnswer();
  // Acts only when the two disagree, so the texts are set once per showing.
  if ((awaiting != nullptr) == IsShown()) {
    return;
  }
  if (awaiting != nullptr) {
    product_->SetText(awaiting->product_id);
    price_->SetText(store_.GetPriceText(awaiting->product_id).value_or(""));
  }
  sheet_->SetActive(awaiting != nullptr);
}

void SandboxStoreSheet::Answer(bool buy) {
  store_.Answer(buy ? SandboxAnswer::Buy : SandboxAnswer::Cancel);
  // Hidden at once rather than on the next update: a purchase begun before then would find the
  // sheet still shown and keep the old product's texts.
  sheet_->SetActive(false);
}

void SandboxStoreSheet::AddButton(GameObject& parent, const std::string& name, double x,
                                  const std::string& text, bool buy) {
  GameObject& button = PanelBuilder::AddChild(GetEngine(), parent, name, x, -190, 320, 120);
  button.AddComponent<Image>()->SetColor(buy ? Color{0.1, 0.45, 0.2, 1} : Color{0.35, 0.35, 0.35, 1});
  // The action holds a bare pointer to this component, so the button must not be clicked after it
  // is gone.
  button.AddComponent<SandboxSheetButton>([this, buy] { Answer(buy); });
  Label* label = PanelBuilder::AddChild(GetEngine(), button, "Label", 0, 0, 320, 120).AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(48);
  label->SetAlignment(TextAlignment::Center);
  // The label is as large as the button, so it must let clicks through.
  label->SetCatchesInput(false);
}

}  // namespace platform
