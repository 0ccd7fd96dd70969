#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace escape {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar reading (year 1 to 9999, to the millisecond) with a label saying whether it is UTC, local or
// unspecified. The label never changes the reading: two readings are equal when their clock values are.
class DateTime {
 public:
  static constexpr std::int64_t kMillisecondsPerSecond = 1000;
  static constexpr std::int64_t kMillisecondsPerDay = 86400 * kMillisecondsPerSecond;

  // 1970-01-01 00:00:00, unspecified.
  DateTime() = default;

  // Nullopt for a reading outside years 1 to 9999.
  static std::optional<DateTime> FromMilliseconds(std::int64_t milliseconds_since_1970, DateTimeKind kind);
  // Nullopt for a date or time that does not exist (month 13, 30 February, hour 24, year 0).
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                              int millisecond, DateTimeKind kind);

  // Milliseconds from 1970-01-01 00:00:00 to this reading, negative before it.
  std::int64_t MillisecondsSince1970() const { return milliseconds_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  bool operator==(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }
  std::strong_ordering operator<=>(const DateTime& other) const {
    return milliseconds_ <=> other.milliseconds_;
  }

 private:
  DateTime(std::int64_t milliseconds, DateTimeKind kind) : milliseconds_(milliseconds), kind_(kind) {}
  std::int64_t MillisecondOfDay() const;

  std::int64_t milliseconds_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace escape
