/*
 * Runs a real GameServiceServer on a loopback port and talks to it with a plain HTTP client, to
 * check what the handler tests cannot: routing, header and query passing, and the body limit. A
 * result from the client is empty when no response came, so each is asserted before it is read.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "game_service/GameServiceServer.h"

namespace gameservice {
namespace {

GameServiceSecrets LoopbackSecrets() {
  return {platform::SecretText(std::string(36, '0')), platform::SecretText("token"),
          platform::SecretText("velmora"), platform::SecretText("")};
}

// The transport: paths, headers, queries and client addresses reach the handler as sent, and what no route
// takes gets an envelope.
TEST(GameServiceServerTest, AnswersOverLoopbackHttp) {
  GameServiceServer server(LoopbackSecrets(), GameServiceData(), ServiceClock::Machine());
  ASSERT_GT(server.Port(), 0);
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()));
  httplib::Client client("127.0.0.1", server.Port());

  const auto time = client.Get("/common/time?format=yyyy",
                               httplib::Headers{{"CommonServiceToken", "token"}, {"client-version", "1"}});
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  // The machine clock is in use, so only the length of the four-digit year can be checked.
  EXPECT_EQ(nlohmann::json::parse(time->body)["data"].get<std::string>().size(), 4U);

  const auto nation = client.Post("/utils/api/v1/getUserNation", httplib::Headers{{"client-version", "1"}},
                                  "", "application/json");
  ASSERT_TRUE(nation);
  EXPECT_EQ(nlohmann::json::parse(nation->body)["data"]["ip"], "127.0.0.1");

  // HEAD on the root answers 200, while POST to the same path is refused with 404.
  const auto probe = client.Head("/");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->status, 200);
  const auto post_to_root = client.Post("/", "", "application/json");
  ASSERT_TRUE(post_to_root);
  EXPECT_EQ(post_to_root->status, 404);

  const auto unknown = client.Delete("/nothing/here");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  EXPECT_EQ(nlohmann::json::parse(unknown->body)["code"], 1404);

  // One byte over the limit is enough for 413, the transport's own status, whatever the body
  // holds.
  const auto oversized =
      client.Post("/utils/api/v1/getExamineVersions", std::string(GameServiceServer::kMaxBodyBytes + 1, 'x'),
                  "application/json");
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->status, 413);
}

}  // namespace
}  // namespace gameservice
