/*
 * Builds, for each constant group, the table that ties a member name in the group's file to the
 * static variable it fills. A Fields() function builds its table on the first call and hands out a
 * view of that same table on later calls, so ConstGroupReader can walk groups of different shapes
 * through one ConstField type. The tables hold addresses, not values: Read and Reset act on the
 * variables that the rest of the program reads. A variable missing from its table is out of reach
 * of both, so a new member needs an entry here as well as its declaration.
 */
#include "framework/ConstGroups.h"

#include <array>

namespace escape {

// Takes the name and the address from one token, so the two cannot drift apart: (G, ReviveGold)
// becomes ConstField("ReviveGold", &G::ReviveGold). Renaming a member therefore also changes the
// name expected in the file. Only the field is turned into text, which is why the short alias G
// can stand for the group.
#define ESCAPE_CONST_FIELD(group, field) ConstField(#field, &group::field)

std::span<const ConstField> EscapeMan_idlehint_const::Fields() {
  using G = EscapeMan_idlehint_const;
  // The array's length is deduced from the list, here 2, so adding an entry needs no count. An int
  // and a float can share the array because both are wrapped as ConstField.
  static const std::array fields{ESCAPE_CONST_FIELD(G, IdleHintMaxLevel),
                                 ESCAPE_CONST_FIELD(G, IdleHintTime)};
  // The returned span only points at the array. It stays valid after the return because the array
  // is static; with an automatic array it would dangle.
  return fields;
}

std::span<const ConstField> EscapeMan_revive_const::Fields() {
  using G = EscapeMan_revive_const;
  // The address carries the member's type into ConstField, so a list and a single number are
  // registered in the same way. Changing a member's type in the header needs no edit here as long
  // as ConstField can be built from a pointer to the new type.
  static const std::array fields{ESCAPE_CONST_FIELD(G, ReviveGold),
                                 ESCAPE_CONST_FIELD(G, ReviveByAdCountEachLevel)};
  return fields;
}

std::span<const ConstField> ads_const::Fields() {
  using G = ads_const;
  static const std::array fields{ESCAPE_CONST_FIELD(G, InterstitialUnlockLv),
                                 ESCAPE_CONST_FIELD(G, InterstitialIntervalTime)};
  return fields;
}

std::span<const ConstField> cf_pig_const::Fields() {
  using G = cf_pig_const;
  static const std::array fields{ESCAPE_CONST_FIELD(G, UnlockLevel),
                                 ESCAPE_CONST_FIELD(G, CanBuyMinGoldCount),
                                 ESCAPE_CONST_FIELD(G, MaxGoldCount), ESCAPE_CONST_FIELD(G, FillGoldCount)};
  return fields;
}

std::span<const ConstField> common_const::Fields() {
  using G = common_const;
  // All 15 members of the group are listed, among them maps from int to int, a map from int to
  // string and a list of floats.
  static const std::array fields{
      ESCAPE_CONST_FIELD(G, EnergyAndPropInfo), ESCAPE_CONST_FIELD(G, AdBreakCD),
      ESCAPE_CONST_FIELD(G, HintNeedGold),      ESCAPE_CONST_FIELD(G, HintBuyOnceNum),
      ESCAPE_CONST_FIELD(G, FreezeNeedGold),    ESCAPE_CONST_FIELD(G, FreezeBuyOnceNum),
      ESCAPE_CONST_FIELD(G, RefreshNeedGold),   ESCAPE_CONST_FIELD(G, RefreshBuyOnceNum),
      ESCAPE_CONST_FIELD(G, PropUnlockLevel),   ESCAPE_CONST_FIELD(G, DoubleCoinsUnlock),
      ESCAPE_CONST_FIELD(G, GameplayUnlocked),  ESCAPE_CONST_FIELD(G, LevelCoinsGet),
      ESCAPE_CONST_FIELD(G, CoinGap),           ESCAPE_CONST_FIELD(G, LevelToMain),
      ESCAPE_CONST_FIELD(G, IceCubeRatio)};
  return fields;
}

std::span<const ConstField> fail_dialog_const::Fields() {
  using G = fail_dialog_const;
  // The names are used letter for letter, underscore included, so the last two entries are
  // registered as "FailBannerTitle_Revive" and "FailBannerTitle_GoldPass".
  static const std::array fields{ESCAPE_CONST_FIELD(G, FailBannerAutoMoveIntervalTime),
                                 ESCAPE_CONST_FIELD(G, FailBannerOrder),
                                 ESCAPE_CONST_FIELD(G, FailBannerOpenLevel),
                                 ESCAPE_CONST_FIELD(G, FailBannerMaxShowCount),
                                 ESCAPE_CONST_FIELD(G, RevivePackGiftId),
                                 ESCAPE_CONST_FIELD(G, GoldPassDirectId),
                                 ESCAPE_CONST_FIELD(G, FailBannerTitle_Revive),
                                 ESCAPE_CONST_FIELD(G, FailBannerTitle_GoldPass)};
  return fields;
}

std::span<const ConstField> gift_const::Fields() {
  using G = gift_const;
  static const std::array fields{ESCAPE_CONST_FIELD(G, GiftStallsMin),
                                 ESCAPE_CONST_FIELD(G, GiftStallsMax),
                                 ESCAPE_CONST_FIELD(G, GiftStallsPurchasePointUpLimit),
                                 ESCAPE_CONST_FIELD(G, GiftStallsPurchasePointDownLimit),
                                 ESCAPE_CONST_FIELD(G, GiftStallsDownIsOpen),
                                 ESCAPE_CONST_FIELD(G, GiftStallsDefaultPurchasePoint)};
  return fields;
}

std::span<const ConstField> gift_no_ads_const::Fields() {
  using G = gift_no_ads_const;
  static const std::array fields{
      ESCAPE_CONST_FIELD(G, IsUseFollowConfig), ESCAPE_CONST_FIELD(G, DailyAutoPopMaxCount),
      ESCAPE_CONST_FIELD(G, AutoPopPlayInterstitialCountCondition), ESCAPE_CONST_FIELD(G, UnlockNoAdsLv),
      ESCAPE_CONST_FIELD(G, TriggerPositions)};
  return fields;
}

std::span<const ConstField> label_const::Fields() {
  using G = label_const;
  // One entry still makes an array, of length 1, so callers loop over it as over the larger
  // groups.
  static const std::array fields{ESCAPE_CONST_FIELD(G, label_desc)};
  return fields;
}

std::span<const ConstField> network_inspection_const::Fields() {
  using G = network_inspection_const;
  static const std::array fields{
      ESCAPE_CONST_FIELD(G, NetworkInspectionSwitch), ESCAPE_CONST_FIELD(G, DisableGameSwitch),
      ESCAPE_CONST_FIELD(G, DailyFrequency), ESCAPE_CONST_FIELD(G, PopupIntervalTime)};
  return fields;
}

std::span<const ConstField> rate_us_const::Fields() {
  using G = rate_us_const;
  static const std::array fields{
      ESCAPE_CONST_FIELD(G, RateUsJumpStar), ESCAPE_CONST_FIELD(G, RateUsShowCondition),
      ESCAPE_CONST_FIELD(G, RateUsUnlockLevel), ESCAPE_CONST_FIELD(G, RateUsShowStarControl),
      ESCAPE_CONST_FIELD(G, RateUsShowType)};
  return fields;
}

std::span<const ConstField> sandbox_const::Fields() {
  // An empty span makes Read and Reset loops run zero times. There is no array here because
  // std::array cannot deduce its element type from an empty list.
  return {};
}

std::span<const ConstField> stamina_const::Fields() {
  using G = stamina_const;
  static const std::array fields{
      ESCAPE_CONST_FIELD(G, StaminaReduceValue),       ESCAPE_CONST_FIELD(G, AddStaminaTime),
      ESCAPE_CONST_FIELD(G, MaxStaminaRecover),        ESCAPE_CONST_FIELD(G, UnlimitedStaminaLevel),
      ESCAPE_CONST_FIELD(G, MaxStaminaUpperLimit),     ESCAPE_CONST_FIELD(G, StaminaAdSwitch),
      ESCAPE_CONST_FIELD(G, WatchOnceAdGetStaminaNum), ESCAPE_CONST_FIELD(G, BuyStaminaNeedGold),
      ESCAPE_CONST_FIELD(G, AdGetStaminaEachDay)};
  return fields;
}

#undef ESCAPE_CONST_FIELD

}  // namespace escape
