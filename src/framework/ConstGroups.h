/*
 * Keeps the tuning values as changeable static members, one struct per group, so code reads them
 * directly, as in ads_const::InterstitialUnlockLv, without creating an object. Inline members
 * exist once in the whole program, and Fields() hands out entries built from their addresses, so a
 * load or a reset is seen by every later read. A read that comes before the load gets the default
 * rather than an error. Nothing here locks, so a load must not run while another thread reads.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/ConstField.h"
#include "framework/OrderedIntMap.h"

namespace escape {

// The constant groups: single tuning values filled from "Const/<group>" by the configuration load. Every
// field is zero or empty before the first load; Fields() lists exactly the fields the load may set.

struct EscapeMan_idlehint_const {
  static inline int IdleHintMaxLevel = 0;
  static inline float IdleHintTime = 0.0f;
  static std::span<const ConstField> Fields();
};

struct EscapeMan_revive_const {
  // Empty until loaded, so check the size before indexing. A reload may replace the contents, so
  // do not hold references or iterators to elements across one.
  static inline std::vector<int> ReviveGold;
  static inline int ReviveByAdCountEachLevel = 0;
  static std::span<const ConstField> Fields();
};

struct ads_const {
  static inline int InterstitialUnlockLv = 0;
  // A float, so the file may give a fraction; the similar FailBannerAutoMoveIntervalTime is an
  // int.
  static inline float InterstitialIntervalTime = 0.0f;
  static std::span<const ConstField> Fields();
};

struct cf_pig_const {
  static inline int UnlockLevel = 0;
  static inline int CanBuyMinGoldCount = 0;
  static inline int MaxGoldCount = 0;
  static inline int FillGoldCount = 0;
  static std::span<const ConstField> Fields();
};

struct common_const {
  // Keyed by int, unlike the plain lists in these groups, whose position is the index.
  static inline OrderedIntMap<int> EnergyAndPropInfo;
  static inline int AdBreakCD = 0;
  static inline int HintNeedGold = 0;
  static inline int HintBuyOnceNum = 0;
  static inline int FreezeNeedGold = 0;
  static inline int FreezeBuyOnceNum = 0;
  static inline int RefreshNeedGold = 0;
  static inline int RefreshBuyOnceNum = 0;
  static inline OrderedIntMap<int> PropUnlockLevel;
  static inline int DoubleCoinsUnlock = 0;
  static inline OrderedIntMap<int> GameplayUnlocked;
  static inline int LevelCoinsGet = 0;
  // The values stay text, unlike the other maps of this group, so a caller that needs numbers has
  // to convert them itself.
  static inline OrderedIntMap<std::string> CoinGap;
  static inline int LevelToMain = 0;
  static inline std::vector<float> IceCubeRatio;
  static std::span<const ConstField> Fields();
};

struct fail_dialog_const {
  static inline int FailBannerAutoMoveIntervalTime = 0;
  static inline std::vector<int> FailBannerOrder;
  static inline int FailBannerOpenLevel = 0;
  static inline int FailBannerMaxShowCount = 0;
  static inline int RevivePackGiftId = 0;
  static inline int GoldPassDirectId = 0;
  // Starts as an empty string, never null, so it can be read before the load.
  static inline std::string FailBannerTitle_Revive;
  static inline std::string FailBannerTitle_GoldPass;
  static std::span<const ConstField> Fields();
};

struct gift_const {
  static inline int GiftStallsMin = 0;
  static inline int GiftStallsMax = 0;
  static inline int GiftStallsPurchasePointUpLimit = 0;
  static inline int GiftStallsPurchasePointDownLimit = 0;
  static inline int GiftStallsDownIsOpen = 0;
  static inline int GiftStallsDefaultPurchasePoint = 0;
  static std::span<const ConstField> Fields();
};

struct gift_no_ads_const {
  // An int although it is named like a yes/no value: it can hold more than 0 and 1, so compare it
  // with the value you mean.
  static inline int IsUseFollowConfig = 0;
  static inline int DailyAutoPopMaxCount = 0;
  static inline std::vector<int> AutoPopPlayInterstitialCountCondition;
  static inline int UnlockNoAdsLv = 0;
  static inline std::vector<int> TriggerPositions;
  static std::span<const ConstField> Fields();
};

struct label_const {
  static inline std::string label_desc;
  static std::span<const ConstField> Fields();
};

struct network_inspection_const {
  static inline int NetworkInspectionSwitch = 0;
  static inline int DisableGameSwitch = 0;
  static inline int DailyFrequency = 0;
  static inline int PopupIntervalTime = 0;
  static std::span<const ConstField> Fields();
};

struct rate_us_const {
  static inline int RateUsJumpStar = 0;
  // Kept as raw text; no splitting or parsing happens in this group.
  static inline std::string RateUsShowCondition;
  static inline int RateUsUnlockLevel = 0;
  static inline std::string RateUsShowStarControl;
  static inline std::string RateUsShowType;
  static std::span<const ConstField> Fields();
};

// Has no values of its own, but still offers Fields() so that code can treat it like the other
// groups.
struct sandbox_const {
  static std::span<const ConstField> Fields();
};

struct stamina_const {
  static inline int StaminaReduceValue = 0;
  static inline int AddStaminaTime = 0;
  static inline int MaxStaminaRecover = 0;
  static inline int UnlimitedStaminaLevel = 0;
  static inline int MaxStaminaUpperLimit = 0;
  // A real bool, while NetworkInspectionSwitch and DisableGameSwitch are ints, so the conversion
  // from the file works on a different type here.
  static inline bool StaminaAdSwitch = false;
  static inline int WatchOnceAdGetStaminaNum = 0;
  static inline int BuyStaminaNeedGold = 0;
  static inline int AdGetStaminaEachDay = 0;
  static std::span<const ConstField> Fields();
};

}  // namespace escape
