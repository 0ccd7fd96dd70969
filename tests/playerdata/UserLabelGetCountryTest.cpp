/*
 * Tests how the player's country is fetched, stored and announced. RequestCountry posts to the
 * nation endpoint, a usable nation is stored in lower case in the preferences, and a hook runs
 * when the stored code changes. The fixture's handler answers from fields that a test sets before
 * it pumps, and counts the requests that arrive.
 */
#include "playerdata/UserLabelGetCountry.h"

#include "playerdata/GameServiceTestBed.h"
#include "playerdata/RepeatRequestsManager.h"

#include "framework/PrefsStorageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {
namespace {

class UserLabelGetCountryTest : public testing::GameServiceTestBed {
 protected:
  UserLabelGetCountryTest() {
    // The store is bound before the singleton is first used, so the country code is read from and
    // written to memory only.
    PrefsStorageManager::Bind(store_);
    server_.Server().Post("/utils/api/v1/getUserNation",
                          [this](const httplib::Request& request, httplib::Response& response) {
                            ++hits_;
                            content_type_ = request.get_header_value("Content-Type");
                            timestamp_ = request.get_header_value("timestamp");
                            response.status = status_;
                            response.set_content(body_, "application/json");
                          });
    Country().SetCountryChangedHook([this] { ++reloads_; });
  }
  // The destructor body runs before the members are destroyed, so the manager lets go of the store
  // while it still exists.
  ~UserLabelGetCountryTest() override { PrefsStorageManager::Unbind(); }

  static UserLabelGetCountry& Country() { return UserLabelGetCountry::Instance(); }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  int status_ = 200;
  std::string body_;
  std::string content_type_;
  std::string timestamp_;
  int reloads_ = 0;
};

TEST_F(UserLabelGetCountryTest, ANewNationIsStoredInLowerCaseAndAsksForAReload) {
  body_ = R"({"code":1,"data":{"ip":"203.0.113.9","nation":"US"}})";
  platform::ScopedLogCapture log;
  Country().RequestCountry();
  EXPECT_TRUE(Country().IsRequesting());
  Pump();
  EXPECT_FALSE(Country().IsRequesting());
  EXPECT_EQ(UserLabelGetCountry::CountryCode(), "us");
  EXPECT_EQ(PrefsStorageManager::GetString("CountryCode", ""), "us");
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(content_type_, "application/json");
  // The device's local wall-clock seconds: the engine's default clock starts at 2026-01-01 in UTC.
  EXPECT_EQ(timestamp_, "1767225600");
  EXPECT_TRUE(log.Contains("Change CountryCode:us"));
  // The answer holds an IP address, which must stay out of the log.
  EXPECT_FALSE(log.Contains("203.0.113.9"));

  // The same nation again changes nothing.
  Country().RequestCountry();
  Pump();
  // "US" matches the stored "us" once lowered, so the second request reaches the server but does
  // not run the hook.
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(hits_.load(), 2);
}

TEST_F(UserLabelGetCountryTest, AnswersWithoutANationWipeNothing) {
  // A code is stored first, so that an answer wrongly treated as an empty nation would show as a
  // lost "de".
  PrefsStorageManager::SetString("CountryCode", "de");
  const std::vector<std::string> bodies = {
      R"({"code":1,"data":{"ip":"x","nation":""}})",
      R"({"code":1,"data":{"ip":"x","nation":"  "}})",
      R"({"code":1,"data":{"ip":"x"}})",
      R"({"code":1,"data":"us"})",
      R"({"code":0,"data":{"nation":"us"}})",
      "not json",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    // After such an answer the instance still counts as requesting, so each case needs a new one
    // to send at all; the hook was set on the old instance and is set again.
    UserLabelGetCountry::ResetInstance();
    Country().SetCountryChangedHook([this] { ++reloads_; });
    body_ = body;
    Country().RequestCountry();
    Pump();
    EXPECT_EQ(UserLabelGetCountry::CountryCode(), "de");
    EXPECT_EQ(PrefsStorageManager::GetString("CountryCode", ""), "de");
    EXPECT_EQ(reloads_, 0);
    // A successful HTTP answer ends the request; the process asks no more.
    EXPECT_EQ(RepeatRequestsManager::Instance().Find(UserLabelGetCountry::kRequestKey), nullptr);
    EXPECT_TRUE(Country().IsRequesting());
  }
}

TEST_F(UserLabelGetCountryTest, FailedTransfersAreSentAgainAfterTwentyThenFortySeconds) {
  status_ = 502;
  Country().RequestCountry();
  Pump();
  EXPECT_EQ(hits_.load(), 1);
  // The first pause lasts 20 ticks: after 19 there is still one hit, and the next tick brings the
  // second.
  for (int tick = 1; tick <= 19; ++tick) {
    Tick();
  }
  EXPECT_EQ(hits_.load(), 1);
  Tick();
  EXPECT_EQ(hits_.load(), 2);
  // The second attempt has already failed, so the good answer serves only the third, which comes
  // within the 40 ticks of the longer pause.
  status_ = 200;
  body_ = R"({"code":1,"data":{"ip":"x","nation":"jp"}})";
  for (int tick = 1; tick <= 40; ++tick) {
    Tick();
  }
  EXPECT_EQ(hits_.load(), 3);
  EXPECT_EQ(UserLabelGetCountry::GetCountryCode(), "jp");
}

}  // namespace
}  // namespace escape
