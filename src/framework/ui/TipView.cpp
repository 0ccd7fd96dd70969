/*
 * Shows a text by language key and closes it through a timer alert. OnCreate books the alert and
 * OnDestroy cancels it by the kept id, so a tip closed early leaves none behind.
 */
#include "framework/ui/TipView.h"

#include "framework/MultilingualExtend.h"
#include "framework/TimerManager.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"

namespace escape {

TipView* TipView::Create(std::string_view language_key) {
  TipView* tip = UIManager::AddNode<TipView>(kTemplatePath, TipLayer);
  if (tip != nullptr) {
    tip->SetTextInfo(language_key);
  }
  return tip;
}

void TipView::SetTextInfo(std::string_view language_key) {
  if (text_ != nullptr) {
    MultilingualExtend::SetLanguageByKey(*text_, language_key);
  }
}

TipView& TipView::SetColor(platform::Color color) {
  if (text_ != nullptr) {
    text_->SetColor(color);
  }
  return *this;
}

TipView& TipView::SetFontSize(int size) {
  if (text_ != nullptr) {
    text_->SetFontSize(size);
  }
  return *this;
}

// The two seconds count from creation, not from the moment the text is set.
void TipView::OnCreate() {
  LayerContainer::OnCreate();
  // Bound to this tip: a tip replaced earlier is gone when the alert comes, and the alert is dropped.
  alert_id_ = TimerManager::Instance().SetupAlert(kTipSeconds, SafeCallback<>(Handle(), [this] { Close(); }));
}

void TipView::OnDestroy() {
  // The timer manager may be gone before the tip, so it is asked for only while it exists.
  if (TimerManager::HasInstance()) {
    TimerManager::Instance().CancelAlert(alert_id_);
  }
  LayerContainer::OnDestroy();
}

}  // namespace escape
