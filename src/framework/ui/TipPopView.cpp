/*
 * Loads the left or right bubble template, moves its content to the given position and fills in
 * the text by language key. Create can return null, so check it before chaining the setters, which
 * return the bubble itself.
 */
#include "framework/ui/TipPopView.h"

#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"

namespace escape {

TipPopView* TipPopView::Create(std::string_view language_key, platform::Vector3 pos, bool is_right) {
  TipPopView* tip = UIManager::AddNode<TipPopView>(is_right ? kRightTemplatePath : kTemplatePath, TipLayer);
  if (tip != nullptr) {
    tip->Init(language_key, pos);
  }
  return tip;
}

void TipPopView::Init(std::string_view language_key, platform::Vector3 pos) {
  // Just the inner content is moved; the bubble's root keeps its placement.
  if (show_content_ != nullptr) {
    show_content_->GetTransform().SetPosition(pos);
  }
  if (content_ != nullptr) {
    MultilingualExtend::SetLanguageByKey(*content_, language_key);
  }
}

TipPopView& TipPopView::SetColor(platform::Color color) {
  if (content_ != nullptr) {
    content_->SetColor(color);
  }
  return *this;
}

TipPopView& TipPopView::SetFontSize(int size) {
  if (content_ != nullptr) {
    content_->SetFontSize(size);
  }
  return *this;
}

// Wired here rather than in Create, so a bubble loaded another way closes on a tap too.
void TipPopView::OnStart() {
  if (button_ != nullptr) {
    // The button is a child of the bubble and goes with it.
    button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
}

}  // namespace escape
