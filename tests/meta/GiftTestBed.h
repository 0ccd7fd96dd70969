#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MetaTestBed.h"
#include "framework/ConstGroups.h"
#include "framework/EventSender.h"
#include "framework/TimeTool.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/gift/GiftCombinationManager.h"
#include "meta/gift/GiftManager.h"
#include "meta/gift/IGiftDialogs.h"
#include "playerdata/GiftStalls.h"

namespace escape::testing {

// Opens every gift dialog by recording it; the test closes the open ones.
class RecordingGiftDialogs final : public IGiftDialogs {
 public:
  struct Opened {
    std::string path;
    bool is_auto_pop;
    GiftData data;
    std::function<void(bool)> close;
  };

  bool OpenGiftDialog(std::string_view template_path, bool is_auto_pop, const GiftData& data,
                      std::function<void(bool)> close_callback) override {
    if (refuse) {
      return false;
    }
    opened.push_back({std::string(template_path), is_auto_pop, data, std::move(close_callback)});
    return true;
  }
  std::vector<int> GiftIds() const {
    std::vector<int> ids;
    for (const Opened& dialog : opened) {
      ids.push_back(dialog.data.Gift().Id);
    }
    return ids;
  }
  // 0 when nothing opened.
  int FirstGiftId() const { return opened.empty() ? 0 : opened.front().data.Config->GiftId(); }
  void CloseAll(bool taken) {
    for (Opened& dialog : opened) {
      if (dialog.close) {
        std::exchange(dialog.close, nullptr)(taken);
      }
    }
  }

  std::vector<Opened> opened;
  bool refuse = false;
};

// A player at the shipped gift tables with the store ready, on a local clock (zone UTC) starting at
// 2026-01-01 00:00 (a Thursday).
class GiftTest : public MetaTest {
 protected:
  static constexpr std::int64_t kDay = 86400;

  void SetUp() override {
    MetaTest::SetUp();
    GiftManager::SetDialogs(&dialogs_);
    Gifts().Init();
    GiftCombinationManager::Instance().SetRandomSeed(7);
    EventSender::ScheduleEvent<IAPInitFinishedEvent>(nullptr);
    DB::GameUser().SetLevel(5);
  }
  void TearDown() override {
    GiftManager::SetDialogs(nullptr);
    MetaTest::TearDown();
  }

  static GiftManager& Gifts() { return GiftManager::Instance(); }
  static const GameGift& Row(int id) { return *ConfigManager::GameGift().Find(id); }
  // Local noon of the given day of January 2026 and later (day 1 is January 1).
  void SetDay(int day, int hour = 12, int minute = 0) {
    clock_->SetUtcNowMilliseconds((kStartUtcSeconds + (day - 1) * kDay + hour * 3600 + minute * 60) * 1000);
  }
  // A home entry: the upkeep, then the automatic pop at the end of the home chain. The callback's calls are
  // counted in callbacks_.
  bool EnterHome() {
    Gifts().RefreshData();
    return Pop(GiftTriggerPosition::ReturnMainScene);
  }
  bool Pop(GiftTriggerPosition position) {
    return Gifts().TryAutoPopGift(position, [this](bool) { ++callbacks_; });
  }
  static void SpendAllLimits(int gift_id) {
    DB::GiftStalls().SetGiftsBoughtCount(gift_id, 99);
    DB::GiftStalls().SetGiftsAutoPopCount(gift_id, 99);
  }

  RecordingGiftDialogs dialogs_;
  int callbacks_ = 0;
};

}  // namespace escape::testing
