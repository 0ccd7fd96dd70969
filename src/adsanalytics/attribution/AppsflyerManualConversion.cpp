/*
 * Handles install attribution from two sources that end in one method. ManualGetConversionData
 * arms a countdown, FrameUpdate runs it down and Pull sends the request; its answer goes to
 * OnConversionDataSuccess, where pushed answers arrive as well. That method updates the stored
 * labels, asks for a config reload when a label was still empty, and sends user properties. The
 * optional pending uid is the state of the countdown: it holds a value only while a pull is
 * waiting.
 */
#include "adsanalytics/attribution/AppsflyerManualConversion.h"

#include <nlohmann/json.hpp>

#include "adsanalytics/seam/IConfigReloadRequest.h"
#include "adsanalytics/seam/IInstallDataRequest.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "playerdata/UserLabelGetters.h"

namespace escape {
namespace {

constexpr const char* kOrganic = "Organic";

std::string PercentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // The byte is unsigned because std::isalnum is undefined for negative values, and because the
  // shift below must give an index from 0 to 15.
  for (const unsigned char c : text) {
    if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      // High half first, then low half: '/' is 0x2F and becomes "%2F". A multi-byte UTF-8
      // character becomes one such group for each byte.
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

// A member's text value, or nothing when it is absent; a member that is not a text reads as `other`.
std::optional<std::string> TextMember(const nlohmann::json& object, const char* key, std::string other) {
  const auto found = object.find(key);
  if (found == object.end()) {
    return std::nullopt;
  }
  return found->is_string() ? found->get<std::string>() : other;
}

}  // namespace

AppsflyerManualConversion::AppsflyerManualConversion(platform::Engine& engine, TrackEvent& events,
                                                     IConfigReloadRequest& reload,
                                                     IInstallDataRequest& request, AppsflyerSetting setting,
                                                     std::string application_id)
    : engine_(engine),
      events_(events),
      reload_(reload),
      request_(request),
      setting_(std::move(setting)),
      application_id_(std::move(application_id)) {
  // The engine calls back into this object from here on, so the destructor has to take the
  // registration back.
  engine_.AddUpdater(platform::FramePhase::Input, *this);
}

AppsflyerManualConversion::~AppsflyerManualConversion() {
  engine_.RemoveUpdater(*this);
}

void AppsflyerManualConversion::ManualGetConversionData(const std::string& uid) {
  if (pull_started_) {
    return;
  }
  // Never cleared, so later calls are ignored even after the pull has run or been cancelled.
  pull_started_ = true;
  pending_uid_ = uid;
  seconds_to_pull_ = kPullDelaySeconds;
}

std::string AppsflyerManualConversion::InstallDataUrl(const std::string& uid) const {
  return setting_.InstallDataHost + "/install_data/v4.0/" + PercentEncoded(application_id_) +
         "?devkey=" + PercentEncoded(setting_.AndroidAppKey.Reveal()) + "&device_id=" + PercentEncoded(uid);
}

void AppsflyerManualConversion::FrameUpdate(const platform::Clock& clock) {
  if (!pending_uid_) {
    return;
  }
  // Counts down in frame time: at 0.02 s a frame, 5 s takes about 250 frames.
  seconds_to_pull_ -= clock.DeltaTime();
  if (seconds_to_pull_ <= 0) {
    // Emptied before the pull so that the next frame does not send it again; the uid is copied out
    // because the member no longer holds it.
    const std::string uid = *std::exchange(pending_uid_, std::nullopt);
    Pull(uid);
  }
}

void AppsflyerManualConversion::Pull(const std::string& uid) {
  platform::Log::Info("-----IEManualGetConversionData");
  // An empty optional means no answer came; nothing is applied and no retry is started.
  request_.Get(InstallDataUrl(uid), [this](std::optional<std::string> body) {
    if (!body) {
      return;
    }
    OnConversionDataSuccess(*body, "PushApi");
    platform::Log::Info("-----IEManualGetConversionData succ: <", body->size(), " bytes>");
  });
}

void AppsflyerManualConversion::OnConversionDataSuccess(const std::string& text, const std::string& source) {
  platform::Log::Info("OnConversionDataSuccess: ", text, " getType: ", source);
  // With exceptions switched off, bad JSON yields a discarded value, which the object check below
  // turns away too.
  const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (!data.is_object()) {
    return;
  }
  // Absent and malformed differ: {} gives "Organic", while {"media_source": 5} gives an empty
  // source, which does not count as organic.
  const std::optional<std::string> given_source = TextMember(data, "media_source", "");
  const std::string media_source = given_source.value_or(kOrganic);
  // The first stored source wins and later answers do not replace it. An absent member is not
  // stored either, so a later answer can still fill the label.
  if (given_source && UserLabelGetters::MediaSource().empty()) {
    UserLabelGetters::SetMediaSource(media_source);
    reload_.RequestConfigReload();
  }
  // Unlike the stored source, this flag follows every answer.
  UserLabelGetters::SetOrganic(media_source == kOrganic);
  TrackEventBuilder properties = events_.Track("");
  properties.AddParam("Label_organic_new", media_source);
  if (data.contains("campaign")) {
    // Has to be tested before SetCampaign below, which would fill the label and hide that this is
    // the first campaign.
    if (UserLabelGetters::Campaign().empty()) {
      reload_.RequestConfigReload();
    }
    if (const std::optional<std::string> campaign = TextMember(data, "campaign", ""); campaign) {
      UserLabelGetters::SetCampaign(*campaign);
    }
    // Sends the label as stored, after the update above.
    properties.AddParam("Label_campaign", UserLabelGetters::Campaign());
    // A campaign from either source makes the waiting pull needless. An answer without this member
    // leaves the countdown running.
    pending_uid_.reset();
  }
  properties.UserSet();
  const auto first_launch = data.find("is_first_launch");
  // Only a JSON boolean true counts; the text "true" or the number 1 does not.
  if (first_launch != data.end() && first_launch->is_boolean() && first_launch->get<bool>()) {
    platform::Log::Info("init : ", media_source);
    events_.Track("").AddParam("Source", media_source).UserSet();
  }
}

}  // namespace escape
