/*
 * Declares the offer tables as plain structs that own their strings, lists and maps, so copying a
 * record copies its contents. Records refer to one another by integer ids or by names, not by
 * pointers, and nothing here checks that a target exists. A static Fields() in each struct lists
 * name and member-pointer pairs, which lets generic code walk the columns. A new member needs its
 * own entry there, or such code will pass over it.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/ConfigField.h"
#include "framework/OrderedIntMap.h"

namespace escape {

// Records of the store, the direct offers and the gift offers with their price stalls and pop conditions.

struct GameStores {
  int Id = 0;
  // One record carries a product id for each of the two stores, so a purchase on either platform
  // can lead back to the same Id.
  std::string GoogleProductId;
  std::string AppleProductId;
  int ProductType = 0;
  // Held in single precision, so a price such as 4.99 is only approximate; compare it with a
  // tolerance and do not add up money with it.
  float UsDollor = 0.0f;

  // The tuple mixes pointers to int, string and float members, so it has to be walked with
  // templates such as std::apply and not with an ordinary loop.
  static constexpr auto Fields() {
    using R = GameStores;
    return std::tuple{ConfigField("Id", &R::Id), ConfigField("GoogleProductId", &R::GoogleProductId),
                      ConfigField("AppleProductId", &R::AppleProductId),
                      ConfigField("ProductType", &R::ProductType), ConfigField("UsDollor", &R::UsDollor)};
  }
};

struct GameDirectPurchase {
  int Id = 0;
  // A separate number from Id: the record has its own id and names a store entry through this one.
  int StoreId = 0;
  int PurchaseType = 0;
  std::string Name;
  // A whole number, so a fractional discount cannot be held; nothing here fixes its unit or range.
  int Discount = 0;
  // Kept as raw text. The record does not parse it, so a malformed list shows up only where it is
  // used.
  std::string Items;
  std::string IconRes;
  std::string SaleFlag;
  int PurchasePoints = 0;
  std::string Decription;

  static constexpr auto Fields() {
    using R = GameDirectPurchase;
    // The entries follow the order of the members, which makes a forgotten column easy to spot
    // when the two lists are compared.
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("StoreId", &R::StoreId),
                      ConfigField("PurchaseType", &R::PurchaseType),
                      ConfigField("Name", &R::Name),
                      ConfigField("Discount", &R::Discount),
                      ConfigField("Items", &R::Items),
                      ConfigField("IconRes", &R::IconRes),
                      ConfigField("SaleFlag", &R::SaleFlag),
                      ConfigField("PurchasePoints", &R::PurchasePoints),
                      ConfigField("Decription", &R::Decription)};
  }
};

struct GameDirectPurchaseStalls {
  int Stalls = 0;
  int TriggerType = 0;
  // The list keeps its order and any duplicates, as a vector does not sort or merge ids.
  std::vector<int> DirectPurchaseIds;

  static constexpr auto Fields() {
    using R = GameDirectPurchaseStalls;
    return std::tuple{ConfigField("Stalls", &R::Stalls), ConfigField("TriggerType", &R::TriggerType),
                      ConfigField("DirectPurchaseIds", &R::DirectPurchaseIds)};
  }
};

struct GameGift {
  int Id = 0;
  // Other gifts are named by id only, so a lookup must be ready for an id that has no record.
  std::vector<int> AssociatedGiftIds;
  int StoreId = 0;
  // An int used beside a group and an order number; all three start at 0, so a 0 read from the
  // table looks the same as a value never filled.
  int IsSmallAmountGift = 0;
  int SmallAmountGiftGroup = 0;
  int SmallAmountGiftOrder = 0;
  int Type = 0;
  std::string PopPrefab;
  std::string ShowTime;
  std::vector<int> ShowWeek;
  // The two lists are kept apart because their names are to be combined differently; the record
  // stores strings only and does not evaluate them.
  std::vector<std::string> PopOrConditions;
  std::vector<std::string> PopAndConditions;
  std::vector<int> TriggerPositions;
  int CanBuyCount = 0;
  int CanAutoPopCount = 0;
  int ContinueTime = 0;
  int BuyType = 0;
  // Integer keys lead to integer values, so a lookup has to allow for a key that is not in the
  // map.
  OrderedIntMap<int> PopCd;
  std::string Name;
  std::string Items;
  int Discount = 0;
  int PurchasePoints = 0;
  std::string Decription;

  static constexpr auto Fields() {
    using R = GameGift;
    // Names are matched as text, so "Decription" must stay spelled like this here and in the
    // reading code, even if the member were renamed.
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("AssociatedGiftIds", &R::AssociatedGiftIds),
                      ConfigField("StoreId", &R::StoreId),
                      ConfigField("IsSmallAmountGift", &R::IsSmallAmountGift),
                      ConfigField("SmallAmountGiftGroup", &R::SmallAmountGiftGroup),
                      ConfigField("SmallAmountGiftOrder", &R::SmallAmountGiftOrder),
                      ConfigField("Type", &R::Type),
                      ConfigField("PopPrefab", &R::PopPrefab),
                      ConfigField("ShowTime", &R::ShowTime),
                      ConfigField("ShowWeek", &R::ShowWeek),
                      ConfigField("PopOrConditions", &R::PopOrConditions),
                      ConfigField("PopAndConditions", &R::PopAndConditions),
                      ConfigField("TriggerPositions", &R::TriggerPositions),
                      ConfigField("CanBuyCount", &R::CanBuyCount),
                      ConfigField("CanAutoPopCount", &R::CanAutoPopCount),
                      ConfigField("ContinueTime", &R::ContinueTime),
                      ConfigField("BuyType", &R::BuyType),
                      ConfigField("PopCd", &R::PopCd),
                      ConfigField("Name", &R::Name),
                      ConfigField("Items", &R::Items),
                      ConfigField("Discount", &R::Discount),
                      ConfigField("PurchasePoints", &R::PurchasePoints),
                      ConfigField("Decription", &R::Decription)};
  }
};

// Describes a condition entirely as text: a field, a type, a method and the targets to compare
// with. Code that applies it has to turn these strings into an operation and handle words it does
// not know.
struct GameGiftPopConditionFilter {
  std::string Name;
  std::string Field;
  std::string Type;
  std::string Method;
  // Targets stay strings whatever Type says, so numeric targets must be converted before they are
  // compared as numbers; as text, "10" sorts before "9".
  std::vector<std::string> Targets;

  static constexpr auto Fields() {
    using R = GameGiftPopConditionFilter;
    return std::tuple{ConfigField("Name", &R::Name), ConfigField("Field", &R::Field),
                      ConfigField("Type", &R::Type), ConfigField("Method", &R::Method),
                      ConfigField("Targets", &R::Targets)};
  }
};

// Joins filters into a group through two lists of names and a rule text. Both lists may be empty,
// and nothing here prevents one name from standing in both.
struct GameGiftPopConditionGroup {
  std::vector<std::string> FiltersRequired;
  std::vector<std::string> FiltersExcluded;
  std::string Rule;

  static constexpr auto Fields() {
    using R = GameGiftPopConditionGroup;
    return std::tuple{ConfigField("FiltersRequired", &R::FiltersRequired),
                      ConfigField("FiltersExcluded", &R::FiltersExcluded), ConfigField("Rule", &R::Rule)};
  }
};

struct GameGiftStalls {
  int Id = 0;
  int Stalls = 0;
  std::vector<int> SmallAmountGiftIds;
  std::vector<int> GiftIds;
  // These three are strings although their names speak of ids, so they cannot be passed where the
  // integer lists above are expected.
  std::string CombinationNoviceGiftIds;
  std::string CombinationGiftIds;
  std::string DailyCombinationLoopGiftIds;
  int GiftStallsUpCondition = 0;
  // Declared as a map, in contrast to the single upward condition, so it can be empty where the
  // int would read 0.
  OrderedIntMap<int> GiftStallsDownCondition;

  static constexpr auto Fields() {
    using R = GameGiftStalls;
    // The map member needs no special entry: ConfigField takes its member pointer in the same way
    // as those of the numbers, strings and lists.
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("Stalls", &R::Stalls),
                      ConfigField("SmallAmountGiftIds", &R::SmallAmountGiftIds),
                      ConfigField("GiftIds", &R::GiftIds),
                      ConfigField("CombinationNoviceGiftIds", &R::CombinationNoviceGiftIds),
                      ConfigField("CombinationGiftIds", &R::CombinationGiftIds),
                      ConfigField("DailyCombinationLoopGiftIds", &R::DailyCombinationLoopGiftIds),
                      ConfigField("GiftStallsUpCondition", &R::GiftStallsUpCondition),
                      ConfigField("GiftStallsDownCondition", &R::GiftStallsDownCondition)};
  }
};

}  // namespace escape
