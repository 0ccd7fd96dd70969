#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "game_service/GameServiceServer.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualWallClock.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/RemoteReviewModeLoader.h"
#include "playerdata/ServerDateTime.h"
#include "playerdata/UserLabelGetCountry.h"

namespace escape {
namespace {

// The engine's default wall clock, which the client stamps its requests with; the service's machine clock
// reads the same, so nothing here depends on the real time.
constexpr std::int64_t kDeviceUtc = platform::ManualWallClock::kDefaultStartUtcMilliseconds / 1000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr const char* kVersion = "1.0.5";
constexpr const char* kSigningConstant = "00112233445566778899aabbccddeeff0011";

gameservice::GameServiceSecrets ServiceSecrets() {
  return {platform::SecretText(kSigningConstant), platform::SecretText("e3d7f1a2c6b04e98a1d5c3b7f9e2a460"),
          platform::SecretText("velmora"), platform::SecretText("")};
}

// The game's requests, through the real HTTP client, signing and envelope parsing, against the real service
// on 127.0.0.1.
class GameServiceClientTest : public ::testing::Test {
 protected:
  GameServiceClientTest() {
    PrefsStorageManager::Bind(store_);
    Serve(0, gameservice::GameServiceData());
  }
  ~GameServiceClientTest() override {
    SingletonRegistry::ResetAll();
    RemoteReviewModeLoader::Reset();
    engine_.Step(0);
    engine_.RemoveUpdater(*client_);
    GameServiceConnection::Unbind();
    PrefsStorageManager::Unbind();
  }

  // A new service with this clock offset and data, and a new client bound to it with the same secrets. The
  // old client goes first: the old service would wait out its kept-alive connections.
  void Serve(int offset_days, gameservice::GameServiceData data,
             const std::string& client_signing_constant = kSigningConstant) {
    if (client_ != nullptr) {
      engine_.RemoveUpdater(*client_);
      GameServiceConnection::Unbind();
    }
    client_ = std::make_shared<platform::HttpClient>();
    engine_.AddUpdater(platform::FramePhase::Input, *client_);
    server_.reset();
    server_ = std::make_unique<gameservice::GameServiceServer>(
        ServiceSecrets(), std::move(data), gameservice::ServiceClock([] { return kDeviceUtc; }, offset_days));
    GameServiceSettings settings;
    settings.host = server_->BaseUrl();
    settings.application_version = kVersion;
    settings.signing_constant = platform::SecretText(client_signing_constant);
    settings.service_token = ServiceSecrets().service_token;
    settings.client_id = ServiceSecrets().client_id;
    GameServiceConnection::Bind(client_, settings);
  }

  // Frames without time until every transfer has completed.
  void Pump() {
    for (int round = 0; round < 2000 && client_->PendingCount() > 0; ++round) {
      client_->WaitForActivity(std::chrono::milliseconds(10));
      engine_.Step(0);
    }
  }

  RemoteReviewModeLoader::ResultType ReviewAnswer(std::vector<std::string> versions) {
    gameservice::GameServiceData data;
    data.review_versions = std::move(versions);
    server_->Handler().SetData(std::move(data));
    RemoteReviewModeLoader::RequestRemoteExamineVersions();
    Pump();
    return RemoteReviewModeLoader::CheckContainCurrentVersion();
  }

  // Declared before the client, so the client's connections close before the service stops.
  std::unique_ptr<gameservice::GameServiceServer> server_;
  std::shared_ptr<platform::HttpClient> client_;
  platform::Engine engine_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
};

TEST_F(GameServiceClientTest, TheServerClockSyncsWithinASecondOfTheServicesClockAndItsOffset) {
  for (const int offset_days : {0, 3, -40}) {
    SCOPED_TRACE(offset_days);
    SingletonRegistry::ResetAll();
    Serve(offset_days, gameservice::GameServiceData());
    bool called = false;
    ServerDateTime::Instance().RequestRealTime([&called] { called = true; });
    Pump();
    const ServerDateTime& clock = ServerDateTime::Instance();
    ASSERT_TRUE(clock.IsSynced());
    EXPECT_TRUE(called);
    EXPECT_LT(
        std::abs(clock.ServerTimeUtc() - static_cast<double>(kDeviceUtc + offset_days * kSecondsPerDay)),
        1.0);
  }
}

TEST_F(GameServiceClientTest, TheNationIsStoredAndAChangeAsksForAReload) {
  int reloads = 0;
  UserLabelGetCountry::Instance().SetCountryChangedHook([&reloads] { ++reloads; });
  const auto answer_nation = [&](const std::string& nation) {
    gameservice::GameServiceData data;
    data.default_nation = nation;
    server_->Handler().SetData(std::move(data));
    UserLabelGetCountry::Instance().RequestCountry();
    Pump();
  };
  answer_nation("DE");
  EXPECT_EQ(UserLabelGetCountry::CountryCode(), "de");
  EXPECT_EQ(PrefsStorageManager::GetString(UserLabelGetCountry::kCountryCodeKey, ""), "de");
  EXPECT_EQ(reloads, 1);
  answer_nation("de");
  EXPECT_EQ(reloads, 1);
  answer_nation("fr");
  EXPECT_EQ(UserLabelGetCountry::CountryCode(), "fr");
  EXPECT_EQ(reloads, 2);
}

TEST_F(GameServiceClientTest, ReviewModeFollowsTheServicesVersionsList) {
  using ResultType = RemoteReviewModeLoader::ResultType;
  EXPECT_EQ(ReviewAnswer({"android_1.0.4", std::string("android_") + kVersion}), ResultType::On);
  EXPECT_EQ(ReviewAnswer({"android_1.0.4"}), ResultType::Off);
  EXPECT_EQ(ReviewAnswer({}), ResultType::Off);
  // Each request has its own request id, so asking again is no replay.
  EXPECT_EQ(ReviewAnswer({std::string("android_") + kVersion}), ResultType::On);
}

TEST_F(GameServiceClientTest, ASignatureTheServiceCannotCheckLeavesReviewModeOff) {
  Serve(0, gameservice::GameServiceData(), std::string(36, 'f'));
  EXPECT_EQ(ReviewAnswer({std::string("android_") + kVersion}),
            RemoteReviewModeLoader::ResultType::RequestFail);
}

}  // namespace
}  // namespace escape
