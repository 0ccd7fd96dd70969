/*
 * Reads one offer entry through whichever row is attached: the gift first, then the direct
 * purchase, then an empty string or 0 when there is neither, so callers need no check of their
 * own.
 */
#include "meta/StoreData.h"

namespace escape {

StoreData::StoreData(GameStores stores, std::string price)
    : stores_(std::move(stores)), price_(std::move(price)) {}

std::string StoreData::Name() const {
  return gift_ ? gift_->Name : direct_purchase_ ? direct_purchase_->Name : std::string();
}

std::string StoreData::Items() const {
  return gift_ ? gift_->Items : direct_purchase_ ? direct_purchase_->Items : std::string();
}

int StoreData::Discount() const {
  return gift_ ? gift_->Discount : direct_purchase_ ? direct_purchase_->Discount : 0;
}

// A gift yields no icon, even when a direct-purchase row is attached too.
std::string StoreData::Icon() const {
  return gift_ ? std::string() : direct_purchase_ ? direct_purchase_->IconRes : std::string();
}

// Looks past the gift, unlike the readings above: an entry with both rows reports both ids.
int StoreData::DirectId() const {
  return direct_purchase_ ? direct_purchase_->Id : 0;
}

int StoreData::GiftId() const {
  return gift_ ? gift_->Id : 0;
}

int StoreData::PurchasePoint() const {
  return gift_ ? gift_->PurchasePoints : direct_purchase_ ? direct_purchase_->PurchasePoints : 0;
}

}  // namespace escape
