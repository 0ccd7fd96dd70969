/*
 * Declares a dialog built directly on DialogBase, so it takes a shared store entry and keeps its
 * own close callback instead of working from a GiftData.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;
class StoreData;

// The no-ads offer of the home no-ads icon; not counted among the gift dialogs.
class GiftNoAdsDialog final : public DialogBase {
 public:
  using CloseCallback = std::function<void(bool taken)>;
  static constexpr const char* kTemplatePath = "Prefabs/GiftNoAdsDialog";

  void Init(bool is_auto_pop, std::shared_ptr<const StoreData> store_data, CloseCallback on_close);

 protected:
  void OnCreate() override;

 private:
  friend class GiftUIComponentTypes;

  platform::Label* _titleTex = nullptr;
  CustomButton* _closeButton = nullptr;
  CustomButton* _buyButton = nullptr;
  platform::Label* _priceText = nullptr;
  // Null until Init; a click on the buy button does nothing while it is null.
  std::shared_ptr<const StoreData> _storeData;
  // The close button's listener refers to this member, so it uses whatever Init stored last.
  CloseCallback _onCloseCallback;
};

}  // namespace escape
