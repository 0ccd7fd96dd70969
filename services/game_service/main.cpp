/*
 * Runs the game service as a console program. The command line is turned into options first, then
 * the settings and the data file are loaded, and the server is built from them with one of two
 * clocks. The main thread then waits for the stop signal while the server answers on its own
 * thread. The exit code is 2 for a bad command line, 1 for a failed start and 0 after a normal
 * stop.
 */
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "GameServiceServer.h"
#include "platform/system/AppSettings.h"
#include "platform/system/StopSignal.h"

namespace {

struct Options {
  // Stays 0 unless "--port" is given, which lets the system pick a free port.
  int port = 0;
  std::string data_file = ESCAPE_GAME_SERVICE_DATA;
  int clock_offset_days = 0;
  // A --fixed-step app's clock starts at a fixed date; a service started from the same date accepts its
  // signed requests.
  std::optional<std::int64_t> clock_start_utc_seconds;
};

// Up to the year 9999.
constexpr std::int64_t kLatestUtcSeconds = 253402300799;

// Gives the number when the whole text is used and the value lies within both bounds, ends
// included. stoll throws on text without a number and on overflow; both end as nothing, like
// "80x", where used is 2 but the size is 3.
std::optional<std::int64_t> NumberIn(const std::string& text, std::int64_t min, std::int64_t max) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size() && value >= min && value <= max) {
      return value;
    }
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<Options> Parse(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& name = arguments[index];
    // Options come in pairs of name and value, so a name at the end with no value makes the
    // command line invalid.
    if (index + 1 >= arguments.size()) {
      return std::nullopt;
    }
    // Steps onto the value here, and the loop's own increment then moves to the next name. When an
    // option is repeated, the later value wins.
    const std::string& value = arguments[++index];
    if (name == "--port") {
      // An explicit 0 is refused; leaving the option out is the way to ask for a free port.
      const auto port = NumberIn(value, 1, 65535);
      if (!port) {
        return std::nullopt;
      }
      options.port = static_cast<int>(*port);
    } else if (name == "--data") {
      options.data_file = value;
    } else if (name == "--clock-offset-days") {
      const auto days = NumberIn(value, -36500, 36500);
      if (!days) {
        return std::nullopt;
      }
      options.clock_offset_days = static_cast<int>(*days);
    } else if (name == "--clock-start") {
      options.clock_start_utc_seconds = NumberIn(value, 0, kLatestUtcSeconds);
      if (!options.clock_start_utc_seconds) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  // The two clock options exclude each other, as a clock made from a start date takes no offset.
  // An offset given as 0 equals the default and is let through.
  if (options.clock_start_utc_seconds && options.clock_offset_days != 0) {
    return std::nullopt;
  }
  return options;
}

}  // namespace

// escape_game_service [--port N] [--data FILE] [--clock-offset-days N | --clock-start UTC_SECONDS]: the game
// service on 127.0.0.1 until interrupted, with the secrets of the game's settings file (found as the game
// finds it).
int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::cerr << "usage: escape_game_service [--port 1-65535] [--data FILE] "
                 "[--clock-offset-days N | --clock-start UTC_SECONDS]\n";
    return 2;
  }
  try {
    const platform::AppSettings settings = platform::AppSettings::Load(
        platform::AppSettingsSearch::FromEnvironment(ESCAPE_CONTENT_DIR, "escape"));
    std::optional<gameservice::GameServiceData> data = gameservice::GameServiceData::Load(options->data_file);
    if (!data) {
      return 1;
    }
    // The constructor returns once the port is bound and the server is running, so BaseUrl below
    // names the real port even when the system chose it. Leaving the try block destroys the
    // server, which stops it and joins its thread.
    gameservice::GameServiceServer server(
        gameservice::GameServiceSecrets::FromApp(settings), std::move(*data),
        options->clock_start_utc_seconds
            ? gameservice::ServiceClock::MachineFrom(*options->clock_start_utc_seconds)
            : gameservice::ServiceClock::Machine(options->clock_offset_days),
        options->port);
    // Flushed because the program blocks on the next line; a reader on a pipe would otherwise not
    // see the address until the end.
    std::cout << "game service at " << server.BaseUrl() << " (set it as game_service_host)\n" << std::flush;
    platform::WaitForStopSignal();
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
