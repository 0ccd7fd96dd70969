#pragma once

#include <string>
#include <vector>

#include "framework/OrderedIntMap.h"

namespace escape {

class ConfigRecordReader;

// Records of the store, the direct offers and the gift offers with their price stalls and pop conditions.

struct GameStores {
  int Id = 0;
  std::string GoogleProductId;
  std::string AppleProductId;
  int ProductType = 0;
  float UsDollor = 0.0f;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameDirectPurchase {
  int Id = 0;
  int StoreId = 0;
  int PurchaseType = 0;
  std::string Name;
  int Discount = 0;
  std::string Items;
  std::string IconRes;
  std::string SaleFlag;
  int PurchasePoints = 0;
  std::string Decription;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameDirectPurchaseStalls {
  int Stalls = 0;
  int TriggerType = 0;
  std::vector<int> DirectPurchaseIds;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameGift {
  int Id = 0;
  std::vector<int> AssociatedGiftIds;
  int StoreId = 0;
  int IsSmallAmountGift = 0;
  int SmallAmountGiftGroup = 0;
  int SmallAmountGiftOrder = 0;
  int Type = 0;
  std::string PopPrefab;
  std::string ShowTime;
  std::vector<int> ShowWeek;
  std::vector<std::string> PopOrConditions;
  std::vector<std::string> PopAndConditions;
  std::vector<int> TriggerPositions;
  int CanBuyCount = 0;
  int CanAutoPopCount = 0;
  int ContinueTime = 0;
  int BuyType = 0;
  OrderedIntMap<int> PopCd;
  std::string Name;
  std::string Items;
  int Discount = 0;
  int PurchasePoints = 0;
  std::string Decription;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameGiftPopConditionFilter {
  std::string Name;
  std::string Field;
  std::string Type;
  std::string Method;
  std::vector<std::string> Targets;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameGiftPopConditionGroup {
  std::vector<std::string> FiltersRequired;
  std::vector<std::string> FiltersExcluded;
  std::string Rule;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameGiftStalls {
  int Id = 0;
  int Stalls = 0;
  std::vector<int> SmallAmountGiftIds;
  std::vector<int> GiftIds;
  std::string CombinationNoviceGiftIds;
  std::string CombinationGiftIds;
  std::string DailyCombinationLoopGiftIds;
  int GiftStallsUpCondition = 0;
  OrderedIntMap<int> GiftStallsDownCondition;

  void ReadFrom(const ConfigRecordReader& reader);
};

}  // namespace escape
