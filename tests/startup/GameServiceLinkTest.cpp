/*
 * Checks that a link with a host binds the HTTP client for the game's requests while it lives, and
 * that the client is gone once the link is destroyed. The link's effect is read through static
 * functions of the connection, so the tests use inner scopes to end a link at a chosen point and
 * then look at that shared state.
 */
#include "startup/boot/GameServiceLink.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/AppSettings.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/SeedHttpManager.h"
#include "playerdata/SingleHttp.h"

namespace escape {
namespace {

platform::AppSettings SettingsWithHost(const std::string& host) {
  // The host is pasted into the JSON as it is, so it must hold no quotes or backslashes.
  return *platform::AppSettings::Parse(R"({"game_service_host": ")" + host + R"("})", "inline",
                                       "/tmp/unused.db");
}

TEST(GameServiceLinkTest, BindsTheRequestsToAPolledClientWhileItLivesOnlyWithAHost) {
  platform::Engine engine;
  {
    const GameServiceLink link(engine, SettingsWithHost("https://service.test"));
    ASSERT_TRUE(link.IsBound());
    ASSERT_NE(GameServiceConnection::Client(), nullptr);
    EXPECT_EQ(GameServiceConnection::Url("/common/time"), "https://service.test/common/time");
  }
  EXPECT_EQ(GameServiceConnection::Client(), nullptr);

  const GameServiceLink offline(engine, SettingsWithHost(""));
  EXPECT_FALSE(offline.IsBound());
  EXPECT_EQ(GameServiceConnection::Client(), nullptr);
}

TEST(GameServiceLinkTest, WithoutAHostRequestsAreSkippedWithAnInfoLineAndUnboundOnesStillErr) {
  platform::Engine engine;
  // One capture spans both halves, so the check that no error was logged has to come before the
  // last send, which logs it.
  const platform::ScopedLogCapture log;
  {
    const GameServiceLink off(engine, SettingsWithHost(""));
    EXPECT_TRUE(GameServiceConnection::IsSwitchedOff());
    SingleHttp::Create(platform::HttpMethod::Get, "http://service.test/common/time", {})->Send();
    SeedHttpManager::Post("http://service.test/utils/api/v1/getUserNation", {}).Send();
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "skipped, the game service is off"));
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "no HTTP client bound"));

  EXPECT_FALSE(GameServiceConnection::IsSwitchedOff());
  SingleHttp::Create(platform::HttpMethod::Get, "http://service.test/common/time", {})->Send();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no HTTP client bound"));
}

}  // namespace
}  // namespace escape
