/*
 * Copies the columns of the store, direct-purchase and gift tables into their records through a
 * ConfigRecordReader. The calls only move values: ids are not resolved to other records, and
 * conditions are not evaluated here. Column names are repeated in the Fields() lists of the
 * header, and the two sets have to be changed together.
 */
#include "framework/OfferConfigRecords.h"

#include "framework/ConfigRecordReader.h"

namespace escape {

void GameStores::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("GoogleProductId", GoogleProductId);
  reader.Field("AppleProductId", AppleProductId);
  reader.Field("ProductType", ProductType);
  // "UsDollor" is the column's name as the reader asks for it, so correcting the spelling only
  // here would ask for a different column.
  reader.Field("UsDollor", UsDollor);
}

void GameDirectPurchase::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("StoreId", StoreId);
  reader.Field("PurchaseType", PurchaseType);
  reader.Field("Name", Name);
  reader.Field("Discount", Discount);
  // The member is a string, so the item list arrives as unparsed text and has to be split by
  // whoever uses it.
  reader.Field("Items", Items);
  reader.Field("IconRes", IconRes);
  reader.Field("SaleFlag", SaleFlag);
  reader.Field("PurchasePoints", PurchasePoints);
  reader.Field("Decription", Decription);
}

void GameDirectPurchaseStalls::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Stalls", Stalls);
  reader.Field("TriggerType", TriggerType);
  reader.Field("DirectPurchaseIds", DirectPurchaseIds);
}

void GameGift::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("AssociatedGiftIds", AssociatedGiftIds);
  reader.Field("StoreId", StoreId);
  reader.Field("IsSmallAmountGift", IsSmallAmountGift);
  reader.Field("SmallAmountGiftGroup", SmallAmountGiftGroup);
  reader.Field("SmallAmountGiftOrder", SmallAmountGiftOrder);
  reader.Field("Type", Type);
  reader.Field("PopPrefab", PopPrefab);
  reader.Field("ShowTime", ShowTime);
  reader.Field("ShowWeek", ShowWeek);
  reader.Field("PopOrConditions", PopOrConditions);
  reader.Field("PopAndConditions", PopAndConditions);
  reader.Field("TriggerPositions", TriggerPositions);
  reader.Field("CanBuyCount", CanBuyCount);
  reader.Field("CanAutoPopCount", CanAutoPopCount);
  reader.Field("ContinueTime", ContinueTime);
  reader.Field("BuyType", BuyType);
  // The target is an integer-keyed map, unlike the single numbers around it, so this column holds
  // several entries.
  reader.Field("PopCd", PopCd);
  reader.Field("Name", Name);
  reader.Field("Items", Items);
  reader.Field("Discount", Discount);
  reader.Field("PurchasePoints", PurchasePoints);
  reader.Field("Decription", Decription);
}

void GameGiftPopConditionFilter::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Name", Name);
  // The first Field is the reader's method; the string and the argument are this record's own
  // column of that name.
  reader.Field("Field", Field);
  reader.Field("Type", Type);
  reader.Field("Method", Method);
  reader.Field("Targets", Targets);
}

void GameGiftPopConditionGroup::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("FiltersRequired", FiltersRequired);
  reader.Field("FiltersExcluded", FiltersExcluded);
  reader.Field("Rule", Rule);
}

void GameGiftStalls::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("Stalls", Stalls);
  reader.Field("SmallAmountGiftIds", SmallAmountGiftIds);
  reader.Field("GiftIds", GiftIds);
  // The three combination columns are kept as text, whereas SmallAmountGiftIds and GiftIds above
  // are read straight into integer lists.
  reader.Field("CombinationNoviceGiftIds", CombinationNoviceGiftIds);
  reader.Field("CombinationGiftIds", CombinationGiftIds);
  reader.Field("DailyCombinationLoopGiftIds", DailyCombinationLoopGiftIds);
  reader.Field("GiftStallsUpCondition", GiftStallsUpCondition);
  // This condition is a map while the upward one is a single int, so the two cannot be handled by
  // the same code.
  reader.Field("GiftStallsDownCondition", GiftStallsDownCondition);
}

}  // namespace escape
