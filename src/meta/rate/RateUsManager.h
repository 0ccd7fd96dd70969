#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "meta/rate/RatePopCondition.h"

namespace platform {
class IInAppReview;
}

namespace escape {

class TrackEvent;

// Decides after a won level whether to ask the player to rate the game, at most once per configured
// condition and once per run, and starts the store's in-app review. Main thread only.
class RateUsManager final : public Singleton<RateUsManager> {
 public:
  static constexpr std::string_view Tag = "[RateUs] ";
  // A review that never answers must not hold the victory screen: its callback runs after this many real
  // seconds.
  static constexpr double kReviewTimeoutSeconds = 10.0;

  // Neither owned; null review: every prompt ends at once; null events: nothing is sent.
  void SetServices(platform::IInAppReview* review, TrackEvent* events) {
    review_ = review;
    events_ = events;
  }

  // Reads rate_us_const; at every configuration load.
  void InitData();

  // The victory screen's entry, at every won level: counts the win, then prompts when one is due.
  // `done` runs exactly once: with true when the prompt is over, with false at once when none was due (the
  // screen then makes its own short pause).
  void OnLevelWon(int level, std::function<void(bool prompted)> done);

  void SetDailyPassLevelCount(int count);
  bool IsAlreadyShowRateUsBox() const { return is_already_show_rate_us_box_; }
  bool IsCanPopRateUsBox(int level) const { return GetNextRateId(level) != -1; }
  // Consumes the due condition and prompts; `call_back` runs when the prompt is over, or at once when
  // nothing is shown.
  void PopRateUsBox(int level, std::function<void()> call_back);
  // The due condition's id, or -1.
  int GetNextRateId(int level) const;
  void ShowNativeRate(std::function<void()> call_back);

  // The analytics of the rating prompt and its star dialog; null when none was set.
  TrackEvent* Events() const { return events_; }
  const std::vector<RatePopCondition>& Conditions() const { return conditions_; }
  int RateJumpStar() const { return rate_jump_star_; }

 private:
  friend class Singleton<RateUsManager>;
  RateUsManager() = default;

  using Pair = std::array<int, 2>;
  static std::vector<Pair> ParsePairs(std::string_view text, std::string_view error);

  platform::IInAppReview* review_ = nullptr;
  TrackEvent* events_ = nullptr;
  bool is_already_show_rate_us_box_ = false;
  std::vector<RatePopCondition> conditions_;
  int unlock_level_ = 0;
  int rate_jump_star_ = 0;
  std::vector<Pair> rate_us_show_star_control_;
  std::vector<Pair> rate_us_show_type_;
};

}  // namespace escape
