/*
 * Picks the moment for a rating prompt and runs the in-app review. InitData turns the
 * configuration strings into lists; OnLevelWon counts the win, asks GetNextRateId for a due
 * condition and lets PopRateUsBox consume it. Used condition ids and the daily win count live in
 * the stored GameUser, while the flag that limits prompts to one per run is in memory. The number
 * of used ids also serves as the index into the show types, so the order of that list matters.
 */
#include "meta/rate/RateUsManager.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/ConstGroups.h"
#include "framework/DateTimeFormat.h"
#include "framework/TimeTool.h"
#include "framework/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/review/IInAppReview.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

// The parts are views into the text, which must outlive them. There is one part more than there
// are separators: "1:2:" gives "1", "2" and an empty part, and an empty text gives a single empty
// part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 1;
  }
}

// The integers of an item "a:b:c"; nothing when any part is not one.
std::optional<std::vector<int>> ParseInts(std::string_view item) {
  std::vector<int> numbers;
  for (std::string_view part : Split(item, ':')) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 with the end
    // short of the part; comparing the end rejects it. A number too large for int is reported
    // through the error.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
      return std::nullopt;
    }
    numbers.push_back(value);
  }
  return numbers;
}

// Runs the callback once, whichever of the review's end and the time-out comes first.
class ReviewEnd {
 public:
  explicit ReviewEnd(std::function<void()> call_back) : call_back_(std::move(call_back)) {}
  void SetTimer(int timer_id) { timer_id_ = timer_id; }
  void Run() {
    if (done_) {
      return;
    }
    // Set before the callback runs, so a call to Run from inside it, or a later one from the
    // review or the timer, does nothing.
    done_ = true;
    // Timer id 0 means that no time-out was set, as when there is no review service.
    if (timer_id_ != 0 && TimerManager::HasInstance()) {
      TimerManager::Instance().CancelAlert(timer_id_);
    }
    if (call_back_) {
      call_back_();
    }
  }

 private:
  std::function<void()> call_back_;
  int timer_id_ = 0;
  bool done_ = false;
};

}  // namespace

std::vector<RateUsManager::Pair> RateUsManager::ParsePairs(std::string_view text, std::string_view error) {
  std::vector<Pair> pairs;
  if (text.empty()) {
    return pairs;
  }
  for (std::string_view item : Split(text, '|')) {
    const std::optional<std::vector<int>> numbers = ParseInts(item);
    if (!numbers || numbers->size() != 2) {
      // A bad item is logged and dropped, so the pairs after it move up one place. In the show
      // types this shifts which prompt gets which type.
      platform::Log::Error(Tag, error);
      continue;
    }
    pairs.push_back({(*numbers)[0], (*numbers)[1]});
  }
  return pairs;
}

void RateUsManager::InitData() {
  // The conditions are appended below, so a reload would double them without this. Clearing before
  // the empty-text check also means that an empty setting leaves no condition at all.
  conditions_.clear();
  unlock_level_ = rate_us_const::RateUsUnlockLevel;
  rate_jump_star_ = rate_us_const::RateUsJumpStar;
  rate_us_show_star_control_ =
      ParsePairs(rate_us_const::RateUsShowStarControl, "rateUsShowStarControl is error.");
  rate_us_show_type_ = ParsePairs(rate_us_const::RateUsShowType, "rateUsShowType is error.");
  const std::string& text = rate_us_const::RateUsShowCondition;
  if (text.empty()) {
    platform::Log::Error(Tag, "rateUsShowCondition is null.");
    return;
  }
  for (std::string_view item : Split(text, '|')) {
    if (item.empty()) {
      platform::Log::Error(Tag, "conditionsString is error");
      continue;
    }
    const std::optional<std::vector<int>> numbers = ParseInts(item);
    if (!numbers || numbers->size() != 3) {
      platform::Log::Error(Tag, "rateUsShowCondition is error");
      continue;
    }
    conditions_.push_back({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
  }
}

void RateUsManager::OnLevelWon(int level, std::function<void(bool prompted)> done) {
  // Counted before the check, so the level just won already belongs to today's wins, and counted
  // even when no prompt can follow.
  SetDailyPassLevelCount(1);
  if (IsAlreadyShowRateUsBox() || !IsCanPopRateUsBox(level)) {
    if (done) {
      done(false);
    }
    return;
  }
  PopRateUsBox(level, [done = std::move(done)] {
    if (done) {
      done(true);
    }
  });
}

void RateUsManager::SetDailyPassLevelCount(int count) {
  GameUser& user = DB::GameUser();
  const DateTime now = TimeTool::Now();
  const std::string& last = user.RateLastUpdateTime();
  if (!last.empty()) {
    const std::optional<DateTime> last_time =
        DateTimeFormat::Parse(last, TimeTool::kFullFormat, DateTimeKind::Local);
    if (!last_time) {
      platform::Log::Error(Tag, "RateLastUpdateTime '", last, "' is not a time; today's count starts again");
    } else if (TimeTool::TotalDays(*last_time) == TimeTool::TotalDays(now)) {
      // The stored time is left alone here: it stays at the first win of the day, which is enough
      // for comparing days.
      user.SetRateDailyPassLevelCount(DBStoredRange::SaturatedSum(user.RateDailyPassLevelCount(), count));
      return;
    }
  }
  // Reached on the first win ever, on a new day, or when the stored time cannot be parsed. The
  // count is replaced, not added to.
  user.SetRateLastUpdateTime(TimeTool::ToStringFull(now));
  user.SetRateDailyPassLevelCount(count);
}

int RateUsManager::GetNextRateId(int level) const {
  const GameUser& user = DB::GameUser();
  if (level < unlock_level_ || !user.IsCanShowRate()) {
    return -1;
  }
  const DBList<int>& used = user.RateStarShowIds();
  // The first condition that fits wins, in configured order. For {2, 3, 5}, a player with 4 play
  // days and 5 wins today gets id 2, whatever the level; for {1, -1, 20}, the level itself must be
  // at least 20.
  for (const RatePopCondition& condition : conditions_) {
    if (used.Contains(condition.Id)) {
      continue;
    }
    int compared = level;
    if (condition.ConditionPlayDays >= 0) {
      if (DB::UserTrack().PlayDays() < condition.ConditionPlayDays) {
        continue;
      }
      compared = user.RateDailyPassLevelCount();
    }
    if (compared < condition.ConditionPassLevel) {
      continue;
    }
    if (condition.Id != -1 &&
        (used.Count() >= rate_us_show_star_control_.size() || used.Count() >= rate_us_show_type_.size())) {
      // Ends the search instead of trying the next condition, since the limit depends on the
      // number of used ids and would stop any later condition too.
      return -1;
    }
    return condition.Id;
  }
  return -1;
}

void RateUsManager::PopRateUsBox(int level, std::function<void()> call_back) {
  is_already_show_rate_us_box_ = false;
  const int id = GetNextRateId(level);
  if (id == -1) {
    if (call_back) {
      call_back();
    }
    return;
  }
  DBList<int>& used = DB::GameUser().RateStarShowIds();
  used.Add(id, true);
  // The id just added is counted, so the first prompt reads show type 0 and the third reads show
  // type 2.
  const std::size_t index = used.Count() - 1;
  // GetNextRateId keeps the number of used ids below the number of show types.
  const int show_type = index < rate_us_show_type_.size() ? rate_us_show_type_[index][0] : -1;
  is_already_show_rate_us_box_ = true;
  platform::Log::Info(Tag, "condition ", id, " is used; show type ", show_type);
  // These types start no review, yet the condition stays used and the run's one prompt is spent.
  if (show_type == -1 || show_type == 1) {
    if (call_back) {
      call_back();
    }
    return;
  }
  ShowNativeRate(std::move(call_back));
}

void RateUsManager::ShowNativeRate(std::function<void()> call_back) {
  if (events_ != nullptr) {
    events_->Rate_Us_Open(1);
  }
  // Shared by the time-out and both review callbacks, so it lives until the last of them is gone,
  // whichever answers first.
  auto end = std::make_shared<ReviewEnd>(std::move(call_back));
  platform::IInAppReview* review = review_;
  if (review == nullptr) {
    platform::Log::Error(Tag, "no in-app review on this machine");
    end->Run();
    return;
  }
  end->SetTimer(TimerManager::Instance().SetupAlert(kReviewTimeoutSeconds, [end] {
    platform::Log::Warning(Tag, "the review did not answer in time; the game goes on");
    end->Run();
  }));
  // The callbacks hold plain copies of the two service pointers, so both services must outlive a
  // running review, even if SetServices changes them meanwhile.
  TrackEvent* events = events_;
  review->RequestReviewFlow([end, review, events](platform::ReviewErrorCode code) {
    const std::string_view name = platform::ReviewErrorCodeName(code);
    platform::Log::Info(Tag, " requestFlowOperation:", name);
    if (code != platform::ReviewErrorCode::NoError) {
      platform::Log::Error(Tag, " requestFlowOperation.Error:", name);
      end->Run();
      return;
    }
    platform::Log::Info(Tag, " requestFlowOperation show.");
    review->LaunchReviewFlow([end, events](platform::ReviewErrorCode launch_code) {
      const std::string_view launch_name = platform::ReviewErrorCodeName(launch_code);
      platform::Log::Info(Tag, " LaunchReviewFlow:", launch_name);
      if (launch_code != platform::ReviewErrorCode::NoError) {
        if (events != nullptr) {
          events->Rate_Us_Close(0, 1);
        }
        platform::Log::Error(Tag, " LaunchReviewFlow.Error:", launch_name);
      }
      end->Run();
    });
  });
}

}  // namespace escape
