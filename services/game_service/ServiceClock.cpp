/*
 * Gives the service its time and writes it as text. A clock is a source function plus an offset in
 * days: the source alone serves freshness checks, and the sum is what the service reports. Format
 * is independent of both and works on whatever seconds it is handed.
 */
#include "ServiceClock.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace gameservice {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kMaxFormatLength = 64;

std::string Padded(long long value, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

std::int64_t MachineUtcNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ServiceClock ServiceClock::Machine(int offset_days) {
  return ServiceClock(&MachineUtcNow, offset_days);
}

ServiceClock ServiceClock::MachineFrom(std::int64_t start_utc_seconds) {
  // The gap is taken once and the clock runs on from there: with the machine at 1000 and a start
  // of 400 the gap is -600, and ten seconds later the clock reads 410.
  const std::int64_t skew = start_utc_seconds - MachineUtcNow();
  return ServiceClock([skew] { return MachineUtcNow() + skew; }, 0);
}

ServiceClock::ServiceClock(Source machine_utc_seconds, int offset_days)
    : machine_(std::move(machine_utc_seconds)), offset_days_(offset_days) {}

std::int64_t ServiceClock::ReportedUtcSeconds() const {
  // The product is made in 64 bits, as 36500 days come to 3153600000 seconds, more than a 32-bit
  // int holds.
  return MachineUtcSeconds() + static_cast<std::int64_t>(offset_days_) * kSecondsPerDay;
}

std::optional<std::string> ServiceClock::Format(std::int64_t utc_seconds, std::string_view format) {
  if (format.empty() || format.size() > kMaxFormatLength) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const sys_seconds moment{seconds(utc_seconds)};
  // Rounds down rather than towards zero, so the time of day stays positive before 1970 too: -1
  // gives 1969-12-31 and 23:59:59.
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{moment - day};
  struct Token {
    std::string_view text;
    long long value;
    int width;
  };
  const Token tokens[] = {{"yyyy", static_cast<int>(date.year()), 4},
                          {"MM", static_cast<unsigned>(date.month()), 2},
                          {"dd", static_cast<unsigned>(date.day()), 2},
                          {"HH", time.hours().count(), 2},
                          {"mm", time.minutes().count(), 2},
                          {"ss", time.seconds().count(), 2}};
  std::string written;
  std::size_t at = 0;
  while (at < format.size()) {
    bool matched = false;
    for (const Token& token : tokens) {
      // Matching is case-sensitive, which keeps MM (month) and mm (minute) apart. Near the end
      // substr returns a shorter piece, which matches no token.
      if (format.substr(at, token.text.size()) == token.text) {
        written += Padded(token.value, token.width);
        at += token.text.size();
        matched = true;
        break;
      }
    }
    if (matched) {
      continue;
    }
    // A letter outside a token spoils the whole format: "yyyy-MM-dd" at 0 gives "1970-01-01", but
    // "yyy" or a "T" between date and time gives nothing.
    if (std::isalpha(static_cast<unsigned char>(format[at])) != 0) {
      return std::nullopt;
    }
    written += format[at++];
  }
  return written;
}

}  // namespace gameservice
