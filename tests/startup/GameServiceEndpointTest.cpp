/*
 * Checks when the endpoint asks its starter for an embedded service and which host it then
 * reports. Each table row parses its settings, builds an endpoint with a starter that notes the
 * call and returns a fake service or null, and compares the endpoint's settings and its JSON
 * report with the row.
 */
#include "startup/boot/GameServiceEndpoint.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/ManualWallClock.h"
#include "platform/system/AppSettings.h"

namespace escape {
namespace {

constexpr const char* kLocalUrl = "http://127.0.0.1:4711";

class FakeLocalService final : public ILocalGameService {
 public:
  std::string BaseUrl() const override { return kLocalUrl; }
};

TEST(GameServiceEndpointTest, EmbedsAServiceOnlyWhenTheSettingsNameNoHostAndDoNotTurnItOff) {
  struct Case {
    const char* settings;
    bool starter_answers;
    bool started;
    const char* host;
  };
  const Case cases[] = {
      {"{}", true, true, kLocalUrl},
      {R"({"game_service": "embedded"})", true, true, kLocalUrl},
      {R"({"game_service": "off"})", true, false, ""},
      {R"({"game_service_host": "https://service.test"})", true, false, "https://service.test"},
      {R"({"game_service_host": "https://service.test", "game_service": "off"})", true, false,
       "https://service.test"},
      // A service that cannot start leaves the game offline.
      {"{}", false, true, ""},
  };
  const platform::ManualWallClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + (c.starter_answers ? "" : " (the start fails)"));
    bool started = false;
    // The call is noted even when null is returned, which keeps "never asked" apart from "asked in
    // vain": the last row expects a start, an empty host and embedded false.
    const LocalGameServiceStarter start = [&](const platform::AppSettings&, const platform::WallClock&) {
      started = true;
      return c.starter_answers ? std::make_unique<FakeLocalService>() : nullptr;
    };
    const GameServiceEndpoint endpoint(*platform::AppSettings::Parse(c.settings, "inline", "/tmp/unused.db"),
                                       start, clock);
    EXPECT_EQ(started, c.started);
    // The endpoint's own settings carry the embedded service's address, though the parsed ones
    // named no host.
    EXPECT_EQ(endpoint.Settings().GameServiceHost(), c.host);
    const nlohmann::json report = endpoint.Report();
    EXPECT_EQ(report["host"], c.host);
    EXPECT_EQ(report["embedded"], c.started && c.starter_answers);
    EXPECT_EQ(report["synced"], false);
  }
}

}  // namespace
}  // namespace escape
