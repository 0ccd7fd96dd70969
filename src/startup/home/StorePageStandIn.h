#pragma once

#include "platform/core/Component.h"

namespace escape {

// Stands on the shop tab's page until the store page replaces the template "Home/ShopPage": says so once
// the page is made.
class StorePageStandIn final : public platform::Component {
 protected:
  void OnCreate() override;
};

}  // namespace escape
