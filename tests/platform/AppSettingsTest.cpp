/*
 * Checks how settings are found and read from JSON: which file wins, which field values are
 * accepted, and what a refusal leaves in the result and in the log. Tests of the file search build
 * an AppSettingsSearch and call Load, which throws for an unusable named file but passes over an
 * unusable user or shipped one. Tests of single fields hand text straight to Parse, which yields
 * no settings for text that is not a JSON object and otherwise judges each field separately. Where
 * messages matter, a ScopedLogCapture is created before the call under test so that it sees them.
 */
#include "platform/core/Log.h"
#include "platform/system/AppSettings.h"

#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>

namespace platform {
namespace {

// ReadsEveryFieldOfTheFile compares this file with literals, so a changed value must be changed
// there as well, and a changed secret also in kFixtureSecrets.
const std::filesystem::path kFixture =
    std::filesystem::path(ESCAPE_FIXTURES_DIR) / "settings" / "app_settings.json";
// Only compared as a path, so it need not exist. The fixture names a different store, which lets a
// test tell a value read from the file from this fallback.
const std::filesystem::path kDefaultStore = "/default/escape/preferences.db";

// The secret values of the fixture, none of which may ever reach a log line.
const char* const kFixtureSecrets[] = {"TestPackageKey16",
                                       "000000000000000000000000000000000000",
                                       "0123456789abcdef0123456789abcdef",
                                       "test-client",
                                       "dummy-dev-key",
                                       "dummy-tracker-key"};

void Write(const std::filesystem::path& file, const std::string& text) {
  // An ofstream does not create folders, so without this the write would fail silently and the
  // test would see a missing file.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the text is flushed and the file closed at the end of this
  // statement, before a following Load opens it.
  std::ofstream(file) << text;
}

// Creates no files. A test brings a candidate into being by calling Write on its path, and one
// left unwritten counts as missing.
AppSettingsSearch SearchIn(const testing::ScopedTempFolder& folder) {
  return {.explicit_file = std::nullopt,
          .user_file = folder / "config" / "escape" / "app_settings.json",
          .shipped_file = folder / "content" / "settings" / "app_settings.json",
          .default_preference_file = kDefaultStore};
}

// Leaves the user and shipped paths empty, so a test cannot pass by accident on values that came
// from another candidate.
AppSettingsSearch OnlyNamed(const std::filesystem::path& file) {
  return {
      .explicit_file = file, .user_file = {}, .shipped_file = {}, .default_preference_file = kDefaultStore};
}

TEST(AppSettingsTest, ReadsEveryFieldOfTheFile) {
  ScopedLogCapture capture;
  const AppSettings settings = AppSettings::Load(OnlyNamed(kFixture));

  EXPECT_EQ(settings.Source(), kFixture);
  EXPECT_EQ(settings.GameServiceHost(), "https://game-service.test");
  EXPECT_EQ(settings.PatchStorageHost(), "https://patch-storage.test");
  EXPECT_EQ(settings.AttributionHost(), "https://attribution.test");
  EXPECT_EQ(settings.PreferenceStoreFile(), "/var/tmp/escape-test/preferences.db");
  EXPECT_EQ(settings.PackageKey().Reveal(), "TestPackageKey16");
  EXPECT_EQ(settings.SigningConstant().Reveal(), std::string(36, '0'));
  EXPECT_EQ(settings.ServiceToken().Reveal(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(settings.ClientId().Reveal(), "test-client");
  EXPECT_EQ(settings.AttributionDevKey().Reveal(), "dummy-dev-key");
  EXPECT_EQ(settings.TrackerServerUrl(), "https://tracker.test");
  EXPECT_EQ(settings.TrackerAppKey().Reveal(), "dummy-tracker-key");
  EXPECT_FALSE(capture.Contains(LogLevel::Warning, ""));
}

TEST(AppSettingsTest, SecretsNeverReachTheLog) {
  ScopedLogCapture capture;
  const AppSettings settings = AppSettings::Load(OnlyNamed(kFixture));
  // Passes the secret objects themselves instead of Reveal(), because the masking under test
  // happens when they are turned into log text.
  Log::Info("keys in use: ", settings.PackageKey(), " ", settings.SigningConstant(), " ",
            settings.ServiceToken(), " ", settings.ClientId(), " ", settings.AttributionDevKey(), " ",
            settings.TrackerAppKey());
  // Shows that the line was captured at all. Without this check the loop below would also pass on
  // an empty log.
  EXPECT_TRUE(capture.Contains("keys in use: <secret> <secret>"));
  // Goes through every captured entry, so messages written by Load itself are held to the same
  // rule as the line logged above.
  for (const auto& entry : capture.Sink().Entries()) {
    for (const char* secret : kFixtureSecrets) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
  }
}

TEST(AppSettingsTest, SearchOrderIsNamedFileThenUserConfigThenShipped) {
  testing::ScopedTempFolder folder;
  auto search = SearchIn(folder);
  // The client id serves as a marker: its value tells which of the files was loaded.
  const auto with_client = [](const std::string& client) { return "{\"client_id\":\"" + client + "\"}"; };
  // Files are added from the lowest priority to the highest and none is removed, so each later
  // Load must prefer the new file over the ones still present.
  Write(search.shipped_file, with_client("shipped"));
  EXPECT_EQ(AppSettings::Load(search).ClientId().Reveal(), "shipped");

  Write(search.user_file, with_client("user"));
  EXPECT_EQ(AppSettings::Load(search).ClientId().Reveal(), "user");

  search.explicit_file = folder / "named.json";
  Write(*search.explicit_file, with_client("named"));
  EXPECT_EQ(AppSettings::Load(search).ClientId().Reveal(), "named");
  EXPECT_EQ(AppSettings::Load(search).Source(), folder / "named.json");
}

TEST(AppSettingsTest, BrokenOrMissingFoundFilesFallThroughWithALogLine) {
  testing::ScopedTempFolder folder;
  auto search = SearchIn(folder);
  // The text stops after the colon, so the file exists and can be opened but does not parse as
  // JSON.
  Write(search.user_file, "{ \"client_id\": ");
  Write(search.shipped_file, "{\"client_id\":\"shipped\"}");
  ScopedLogCapture capture;
  const AppSettings settings = AppSettings::Load(search);
  EXPECT_EQ(settings.ClientId().Reveal(), "shipped");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a JSON object"));

  // The user file is still broken, so now no candidate is left. Load then returns settings with an
  // empty Source and the default store instead of throwing.
  std::filesystem::remove(search.shipped_file);
  const AppSettings nothing = AppSettings::Load(search);
  EXPECT_TRUE(nothing.ClientId().IsEmpty());
  EXPECT_TRUE(nothing.Source().empty());
  EXPECT_EQ(nothing.PreferenceStoreFile(), kDefaultStore);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "app_settings.json not found"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no usable settings file"));
}

// The user asked for these settings: running on others would talk to other hosts with other keys.
TEST(AppSettingsTest, ANamedFileThatCannotBeUsedStopsTheLoadInsteadOfFallingBack) {
  testing::ScopedTempFolder folder;
  auto search = SearchIn(folder);
  Write(search.shipped_file, "{\"client_id\":\"shipped\"}");
  // One way for a named file to be unusable: make puts it in place at the given path, and error is
  // the reason expected in the message.
  struct Named {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::string error;
  };
  const Named cases[] = {
      {"missing", [](const auto&) {}, "is missing or not a regular file"},
      {"a directory", [](const auto& file) { std::filesystem::create_directories(file); },
       "is missing or not a regular file"},
      {"cut short", [](const auto& file) { Write(file, "{ \"client_id\": "); }, "is not a JSON object"},
      {"an array", [](const auto& file) { Write(file, "[1, 2]"); }, "is not a JSON object"},
      {"over 1 MiB",
       [](const auto& file) {
         // Apart from its length this is valid JSON with a valid field, so only the size can cause
         // the refusal. The braces, key and quotes around the padding take it 16 bytes over the
         // limit.
         Write(file, "{\"client_id\":\"" + std::string(AppSettings::kMaxFileBytes, 'x') + "\"}");
       },
       "is larger than 1 MiB"},
  };
  for (const auto& named : cases) {
    SCOPED_TRACE(named.name);
    // Each case has a folder of its own, so a file or directory made for one case cannot change
    // the outcome of the next. The shipped file stays usable throughout, which makes a wrong
    // fallback possible and therefore visible.
    search.explicit_file = folder / named.name / "named.json";
    named.make(*search.explicit_file);
    try {
      AppSettings::Load(search);
      // Reached only when Load returns normally. It records the failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "the named file was not refused";
    } catch (const AppSettingsError& error) {
      const std::string message = error.what();
      // The message has to give the full path, the variable that named the file and the reason, in
      // that order. Searching for the part lets other text stand around it.
      EXPECT_NE(message.find(search.explicit_file->string() + ", named by ESCAPE_SETTINGS, " + named.error),
                std::string::npos)
          << message;
    }
  }
}

TEST(AppSettingsTest, FilesOverOneMebibyteAreRefusedAndOneOfExactlyThatSizeIsRead) {
  testing::ScopedTempFolder folder;
  auto search = SearchIn(folder);
  const std::string frame = "{\"client_id\":\"\"}";
  // Pads the client id until the whole text has exactly size bytes. The frame is 16 bytes, so
  // 1048577 bytes take 1048561 letters. The size must not be below 16, or the unsigned subtraction
  // would wrap to a huge count.
  const auto of_size = [&frame](std::uintmax_t size) {
    return "{\"client_id\":\"" + std::string(size - frame.size(), 'u') + "\"}";
  };
  // One byte over the limit. The user file comes before the shipped one, so getting "shipped"
  // below proves that it was refused and skipped.
  Write(search.user_file, of_size(AppSettings::kMaxFileBytes + 1));
  Write(search.shipped_file, "{\"client_id\":\"shipped\"}");
  ScopedLogCapture capture;
  EXPECT_EQ(AppSettings::Load(search).ClientId().Reveal(), "shipped");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "is larger than 1 MiB; refused"));

  Write(search.user_file, of_size(AppSettings::kMaxFileBytes));
  // Confirms the size on disk, so the test really sits on the boundary and does not pass because
  // the padding was miscounted.
  ASSERT_EQ(std::filesystem::file_size(search.user_file), AppSettings::kMaxFileBytes);
  // The full id of 1048560 letters must come back, which rules out a file that was read but cut
  // short.
  EXPECT_EQ(AppSettings::Load(search).ClientId().Reveal().size(), AppSettings::kMaxFileBytes - frame.size());
}

TEST(AppSettingsTest, BadFieldsAreLeftEmptyAndNamedWithoutTheirValue) {
  // Each refused field is wrong in its own way: plain http to another machine, a number, a
  // relative path and an array. The valid client_id shows that bad neighbours do not cost a good
  // field its value.
  ScopedLogCapture capture;
  const auto settings = AppSettings::Parse(R"({
      "game_service_host": "http://plain.test",
      "patch_storage_host": 7,
      "preference_store_file": "relative/preferences.db",
      "package_key": ["SecretArrayValue"],
      "client_id": "kept"
    })",
                                           "inline", kDefaultStore);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->GameServiceHost(), "");
  EXPECT_EQ(settings->PatchStorageHost(), "");
  // A refused store path falls back to the default handed to Parse, while the other refused fields
  // become empty.
  EXPECT_EQ(settings->PreferenceStoreFile(), kDefaultStore);
  EXPECT_TRUE(settings->PackageKey().IsEmpty());
  EXPECT_TRUE(settings->SigningConstant().IsEmpty());
  EXPECT_EQ(settings->ClientId().Reveal(), "kept");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"game_service_host\" is not an https address"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"package_key\" is not a text"));
  // A missing field is reported at Info level only, since leaving one out is allowed. A field with
  // an unusable value gets a Warning.
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "\"signing_constant\" is missing"));
  // The warnings name the field but not what it held, because a secret written in the wrong shape
  // is still a secret.
  EXPECT_FALSE(capture.Contains("SecretArrayValue"));
  EXPECT_FALSE(capture.Contains("plain.test"));

  // Unlike a bad field, text that is not a JSON object gives no settings at all, even when it is
  // valid JSON like this array.
  EXPECT_FALSE(AppSettings::Parse("[1, 2]", "inline", kDefaultStore).has_value());
  EXPECT_FALSE(AppSettings::Parse("", "inline", kDefaultStore).has_value());
}

TEST(AppSettingsTest, OnlyThePatchAndGameServiceHostsMayBePlainHttpAndOnlyToThisMachine) {
  // The same host goes into all three fields. loopback_host is what the patch and game service
  // hosts should keep, attribution_host what the attribution host should keep.
  struct Case {
    const char* host;
    const char* loopback_host;
    const char* attribution_host;
  };
  // The first row also shows that a trailing slash is dropped. The fourth starts with the loopback
  // address but is a different host, so comparing only the beginning would let it through. The
  // sixth hides the loopback address behind a user name and is refused as well.
  const Case cases[] = {
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080", ""},
      {"http://localhost:9000", "http://localhost:9000", ""},
      {"http://[::1]:9000", "http://[::1]:9000", ""},
      {"http://127.0.0.1.evil.test", "", ""},
      {"http://patch.test", "", ""},
      {"http://user@127.0.0.1", "", ""},
      {"https://patch.test", "https://patch.test", "https://patch.test"},
  };
  for (const Case& c : cases) {
    ScopedLogCapture capture;
    const std::string host = c.host;
    const auto settings =
        AppSettings::Parse(R"({"patch_storage_host": ")" + host + R"(", "game_service_host": ")" + host +
                               R"(", "attribution_host": ")" + host + R"("})",
                           "inline", kDefaultStore);
    ASSERT_TRUE(settings.has_value()) << c.host;
    EXPECT_EQ(settings->PatchStorageHost(), c.loopback_host) << c.host;
    EXPECT_EQ(settings->GameServiceHost(), c.loopback_host) << c.host;
    EXPECT_EQ(settings->AttributionHost(), c.attribution_host) << c.host;
  }
}

TEST(AppSettingsTest, TheGameServiceIsEmbeddedUnlessTurnedOff) {
  // The field text is placed between braces, so an empty one yields "{}" and stands for a file
  // that leaves the setting out.
  struct Case {
    const char* field;
    GameServiceMode mode;
    bool warned;
  };
  // The value is matched exactly: "OFF" and a JSON false do not turn the service off, they leave
  // it embedded and cause a warning.
  const Case cases[] = {
      {"", GameServiceMode::Embedded, false},
      {R"("game_service": "embedded")", GameServiceMode::Embedded, false},
      {R"("game_service": "off")", GameServiceMode::Off, false},
      {R"("game_service": "OFF")", GameServiceMode::Embedded, true},
      {R"("game_service": false)", GameServiceMode::Embedded, true},
  };
  for (const Case& c : cases) {
    ScopedLogCapture capture;
    const auto settings = AppSettings::Parse(std::string("{") + c.field + "}", "inline", kDefaultStore);
    ASSERT_TRUE(settings.has_value()) << c.field;
    EXPECT_EQ(settings->GameService(), c.mode) << c.field;
    // Comparing with the flag checks both directions, so a warning for a valid value fails the
    // test just as a missing one does.
    EXPECT_EQ(capture.Contains(LogLevel::Warning, "\"game_service\""), c.warned) << c.field;
  }
  const auto explicit_attribution =
      AppSettings::Parse(R"({"attribution_host": "https://attribution.test"})", "inline", kDefaultStore);
  // An attribution host given in the file survives the switch to a local game service. Settings
  // without one, as in the default-constructed object below, take the local address for
  // attribution too.
  const AppSettings local = explicit_attribution->WithLocalGameService("http://127.0.0.1:5000");
  EXPECT_EQ(local.GameServiceHost(), "http://127.0.0.1:5000");
  EXPECT_EQ(local.AttributionHost(), "https://attribution.test");
  EXPECT_EQ(AppSettings().WithLocalGameService("http://127.0.0.1:5000").AttributionHost(),
            "http://127.0.0.1:5000");
  // Here attribution follows the game service host named in the file, without a call to
  // WithLocalGameService.
  const auto service_only = AppSettings::Parse(
      R"({"game_service_host": "http://127.0.0.1:8766", "attribution_host": ""})", "inline", kDefaultStore);
  EXPECT_EQ(service_only->AttributionHost(), "http://127.0.0.1:8766");
}

TEST(AppSettingsTest, TheEmbeddedGameServiceDataIsAnAbsolutePathOrTheShippedOne) {
  struct Case {
    const char* field;
    const char* data;
    bool warned;
  };
  // A relative path such as "review.json" or a number comes back empty with a warning, while a
  // field left out comes back empty without one.
  const Case cases[] = {
      {"", "", false},
      {R"("game_service_data": "")", "", false},
      {R"("game_service_data": "/srv/escape/review.json")", "/srv/escape/review.json", false},
      {R"("game_service_data": "review.json")", "", true},
      {R"("game_service_data": 3)", "", true},
  };
  for (const Case& c : cases) {
    ScopedLogCapture capture;
    const auto settings = AppSettings::Parse(std::string("{") + c.field + "}", "inline", kDefaultStore);
    ASSERT_TRUE(settings.has_value()) << c.field;
    EXPECT_EQ(settings->GameServiceData(), c.data) << c.field;
    EXPECT_EQ(capture.Contains(LogLevel::Warning, "\"game_service_data\""), c.warned) << c.field;
  }
}

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnvironment {
 public:
  // Keeps the name pointer without copying the text, so the name must outlive this object. String
  // literals do.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the variable changes.
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // An empty optional means the variable did not exist before. It is then removed, since setting
    // it to an empty text would leave a different environment behind.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after other code had set it anew.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AppSettingsTest, SearchFromTheEnvironmentFollowsTheUserFolders) {
  {
    // The inner block ends the lifetime of these guards, so the second half of the test starts
    // from the original environment.
    ScopedEnvironment settings("ESCAPE_SETTINGS", "/etc/escape/custom.json");
    ScopedEnvironment config("XDG_CONFIG_HOME", "/home/player/.cfg");
    ScopedEnvironment data("XDG_DATA_HOME", "/home/player/.data");
    const auto search = AppSettingsSearch::FromEnvironment("/opt/escape/content", "escape");
    EXPECT_EQ(search.explicit_file, std::filesystem::path("/etc/escape/custom.json"));
    EXPECT_EQ(search.user_file, "/home/player/.cfg/escape/app_settings.json");
    EXPECT_EQ(search.shipped_file, "/opt/escape/content/settings/app_settings.json");
    EXPECT_EQ(search.default_preference_file, "/home/player/.data/escape/preferences.db");
  }
  ScopedEnvironment settings("ESCAPE_SETTINGS", "");
  // The fallback folders are built from HOME, so it is fixed here to keep the expected paths
  // independent of the account running the tests.
  ScopedEnvironment home("HOME", "/home/player");
  // The XDG rules require absolute paths, so a relative one counts as not set and the search uses
  // .config under HOME. The empty XDG_DATA_HOME likewise leads to .local/share.
  ScopedEnvironment config("XDG_CONFIG_HOME", "relative/is/ignored");
  ScopedEnvironment data("XDG_DATA_HOME", "");
  const auto search = AppSettingsSearch::FromEnvironment("/opt/escape/content", "escape");
  EXPECT_FALSE(search.explicit_file.has_value());
  EXPECT_EQ(search.user_file, "/home/player/.config/escape/app_settings.json");
  EXPECT_EQ(search.default_preference_file, "/home/player/.local/share/escape/preferences.db");
}

TEST(AppSettingsTest, ShippedSettingsParseCleanly) {
  ScopedLogCapture capture;
  const auto shipped = std::filesystem::path(ESCAPE_CONTENT_DIR) / "settings" / "app_settings.json";
  // The shipped file is loaded as a named one, so if it is missing or broken Load throws instead
  // of quietly returning defaults.
  const AppSettings settings = AppSettings::Load(OnlyNamed(shipped));
  EXPECT_EQ(settings.Source(), shipped);
  // regex_match must cover the whole text, so the token has to be exactly 32 lower-case hex digits
  // with nothing before or after.
  EXPECT_TRUE(std::regex_match(settings.ServiceToken().Reveal(), std::regex("[0-9a-f]{32}")));
  EXPECT_FALSE(settings.ClientId().IsEmpty());
  EXPECT_EQ(settings.PreferenceStoreFile(), kDefaultStore);
  EXPECT_FALSE(capture.Contains(LogLevel::Warning, ""));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace platform

TEST(AppSettingsTest, SimulatedAdsTakeOnlyNumbersInTheirRange) {
  platform::ScopedLogCapture log;
  // 1.5 and 0.25 have exact binary forms, so comparing the doubles for equality is sound. The
  // whole number 3 is accepted as a double too.
  const auto good = platform::AppSettings::Parse(
      R"({"simulated_ads":{"load_seconds":1.5,"fill_rate":0.25,"show_seconds":3}})", "test", "/tmp/p.db");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->SimulatedAds().load_seconds, 1.5);
  EXPECT_EQ(good->SimulatedAds().fill_rate, 0.25);
  EXPECT_EQ(good->SimulatedAds().show_seconds, 3.0);
  const auto bad = platform::AppSettings::Parse(
      R"({"simulated_ads":{"load_seconds":-1,"fill_rate":2,"show_seconds":"long"}})", "test", "/tmp/p.db");
  ASSERT_TRUE(bad);
  // The expected values come from a default-constructed struct, so this test keeps holding when
  // the defaults are changed.
  const platform::SimulatedAdSettings defaults;
  EXPECT_EQ(bad->SimulatedAds().load_seconds, defaults.load_seconds);
  EXPECT_EQ(bad->SimulatedAds().fill_rate, defaults.fill_rate);
  EXPECT_EQ(bad->SimulatedAds().show_seconds, defaults.show_seconds);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "simulated_ads.fill_rate"));
}

namespace platform {
namespace {

// The simulated device: forced offline only by a literal true; a country only as two letters, in upper case.
TEST(AppSettingsTest, TheSimulatedDeviceIsOnlineWithItsOwnCountryUnlessSetPlainly) {
  struct Case {
    const char* json;
    bool offline;
    const char* country;
    const char* warned;
  };
  // "de" is returned as "DE". "DEU" is too long and "d1" contains a digit, so both leave the
  // country empty and are named in a warning.
  const Case cases[] = {{"{}", false, "", nullptr},
                        {R"({"force_offline": true, "simulated_country_code": "de"})", true, "DE", nullptr},
                        {R"({"force_offline": "yes"})", false, "", "force_offline"},
                        {R"({"simulated_country_code": "DEU"})", false, "", "simulated_country_code"},
                        {R"({"simulated_country_code": "d1"})", false, "", "simulated_country_code"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ScopedLogCapture capture;
    const std::optional<AppSettings> settings = AppSettings::Parse(c.json, "test", kDefaultStore);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ForceOffline(), c.offline);
    EXPECT_EQ(settings->SimulatedCountryCode(), c.country);
    // A null here means that nothing is checked about warnings, not that none were logged.
    if (c.warned != nullptr) {
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warned));
    }
  }
}

TEST(AppSettingsTest, OnlyALiteralTrueTurnsTheDeveloperToolsOn) {
  struct Case {
    const char* json;
    bool on;
    bool warned;
  };
  const Case cases[] = {{"{}", false, false},
                        {R"({"developer_tools": false})", false, false},
                        {R"({"developer_tools": true})", true, false},
                        {R"({"developer_tools": "true"})", false, true},
                        {R"({"developer_tools": 1})", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ScopedLogCapture capture;
    const std::optional<AppSettings> settings = AppSettings::Parse(c.json, "test", kDefaultStore);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->DeveloperTools(), c.on);
    EXPECT_EQ(capture.Contains(LogLevel::Warning, "developer_tools"), c.warned);
  }
  // Guards the shipped file against being released with the tools switched on. Because it is
  // loaded as a named file, a missing one throws and cannot pass as "off".
  EXPECT_FALSE(AppSettings::Load(
                   OnlyNamed(std::filesystem::path(ESCAPE_CONTENT_DIR) / "settings" / "app_settings.json"))
                   .DeveloperTools());
}

}  // namespace
}  // namespace platform
