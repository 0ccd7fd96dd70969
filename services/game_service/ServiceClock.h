#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gameservice {

// The service's clock: the machine's UTC seconds (injectable for tests) and a fixed offset in whole days that
// moves only the time the service reports. Signed requests are judged fresh against the machine's time, as
// the client stamps them with its own clock.
class ServiceClock {
 public:
  using Source = std::function<std::int64_t()>;

  // The machine's UTC clock.
  static ServiceClock Machine(int offset_days = 0);
  // The machine's clock set to read `start_utc_seconds` now: the embedded service keeps to the app's wall
  // clock, which headless runs fix.
  static ServiceClock MachineFrom(std::int64_t start_utc_seconds);
  ServiceClock(Source machine_utc_seconds, int offset_days);

  std::int64_t MachineUtcSeconds() const { return machine_(); }
  // Machine time plus the offset: what "/common/time" answers.
  std::int64_t ReportedUtcSeconds() const;
  int OffsetDays() const { return offset_days_; }

  // UTC seconds written with the tokens yyyy, MM, dd, HH, mm and ss; any other letter makes the format
  // unusable (nothing), other characters stand as they are. At most 64 characters.
  static std::optional<std::string> Format(std::int64_t utc_seconds, std::string_view format);

 private:
  Source machine_;
  int offset_days_;
};

}  // namespace gameservice
