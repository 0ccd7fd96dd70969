#include "startup/boot/GameServiceLink.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/system/AppSettings.h"
#include "playerdata/GameServiceConnection.h"

namespace escape {
namespace {

platform::AppSettings SettingsWithHost(const std::string& host) {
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

}  // namespace
}  // namespace escape
