#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/EventBase.h"
#include "framework/FixedRandomGadget.h"
#include "framework/IEventSender.h"
#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "meta/gift/GiftData.h"

namespace escape {

// One combination gift a day per stall (novice ones first), chosen at the day's first automatic pop by what
// the player used most the day before; once it is taken or has run out, the day's loop gifts follow one
// another in the day's order. Random picks come from a seeded generator.
class GiftCombinationManager final : public Singleton<GiftCombinationManager>, public IEventSender {
 public:
  enum class ConditionType { GoldCoin = 0, Hint = 10, Freeze = 11, Refresh = 13, None = 1000 };

  struct GiftInfo {
    int Index = 0;
    ConditionType Type = ConditionType::None;
    // A row of the loaded gift table; the lists are rebuilt at every Init.
    const GameGift* Config = nullptr;
  };

  class GiftAutoPopEvent : public EventBase<GiftData> {
   public:
    const GiftData& Data() const { return Field1(); }
  };

  // Rebuilds the lists per stall; a malformed entry is logged and skipped.
  void Init();
  void SetRandomSeed(std::int32_t seed) { random_ = FixedRandomGadget(seed); }
  // The daily refresh: today's stall, yesterday's counts, the choices cleared, the loop order made.
  void RefreshData();
  // What the combination home entrance shows.
  std::optional<GiftData> GetGiftsInMainScene();
  // The callback runs once: when the dialog closes, or at once when nothing popped.
  void TryAutoPopGift(const std::function<void()>& callback);
  void PopGift(bool is_auto_pop, const GiftData* data, const std::function<void()>& callback);
  void PurchaseSuccess(const GameGift& gift);
  // The gift and every associated gift are eligible.
  bool IsMeetConditions(const GameGift& gift);

  static std::vector<GiftInfo> CreateGifts(std::string_view text);
  const GiftInfo* GetCombinationGiftInfo() const;
  const GiftInfo* GetCombinationLoopGiftInfo() const;
  void SetCombinationGift();
  void SetCombinationLoopGift();
  void SetCombinationLoopGiftOrder();
  void CombinationLoopGiftMoveToNext();
  void CheckCombinationLoopGiftShowTimeEnd();
  bool CheckValidCombinationLoopGiftOrderIndex() const;
  bool CheckShowTimeEnd(const GameGift& gift) const;
  std::optional<GiftData> GetGiftData(const GameGift& gift) const;
  std::vector<GiftInfo> GetMeetConditionGifts(const std::vector<GiftInfo>& entries);
  // Per type in order of first appearance, yesterday's count.
  static std::vector<std::pair<ConditionType, int>> GetConditions(const std::vector<GiftInfo>& entries);
  ConditionType GetConditionType(const std::vector<std::pair<ConditionType, int>>& conditions);
  static int GetTimesByConditionType(ConditionType type);
  static std::vector<std::size_t> GetMaxIndices(const std::vector<int>& counts);

 private:
  static const std::vector<GiftInfo>* ListOf(const std::map<int, std::vector<GiftInfo>>& lists, int stall);
  static std::int64_t StartSeconds(const std::string& text);
  int PickIndex(std::size_t count) { return random_.RandomInt(0, static_cast<std::int32_t>(count)); }
  void PopLoopGift(const std::function<void()>& callback);

  std::map<int, std::vector<GiftInfo>> combination_gifts_;
  std::map<int, std::vector<GiftInfo>> combination_novice_gifts_;
  std::map<int, std::vector<GiftInfo>> daily_combination_loop_gifts_;
  FixedRandomGadget random_{1};
};

}  // namespace escape
