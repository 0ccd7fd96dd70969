/*
 * Runs one HTTP request through repeated attempts and turns each reported completion into a
 * ResultInfo for the callback. The state goes from Idle to InFlight in Send and back to Idle in
 * OnFinished, with Abandoned as a detour for an attempt whose result is no longer wanted. The URL,
 * headers and body can change only while Idle.
 */
#include "playerdata/SingleHttp.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/http/UrlForLog.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/TransferOutcome.h"

namespace escape {

SingleHttp::SingleHttp(platform::HttpMethod type, std::string url, Callback callback)
    : callback_(std::move(callback)) {
  request_.method = type;
  request_.url = std::move(url);
  // These limits travel with the request to the client; custom_timeout_ is separate and only
  // stored here.
  request_.timeout = std::chrono::seconds(60);
  request_.connect_timeout = std::chrono::seconds(20);
}

std::shared_ptr<SingleHttp> SingleHttp::Create(platform::HttpMethod type, std::string url,
                                               Callback callback) {
  TransferOutcome::Debug(platform::UrlForLog(url), false);
  // The private constructor rules out make_shared, and a shared_ptr must own the object before
  // Send can use weak_from_this.
  std::shared_ptr<SingleHttp> http(new SingleHttp(type, std::move(url), std::move(callback)));
  http->request_.headers.Set("client-version", GameServiceConnection::Settings().application_version);
  return http;
}

SingleHttp::~SingleHttp() {
  if (attempt_ != Attempt::Idle && client_) {
    client_->Abort(transfer_);
  }
}

SingleHttp& SingleHttp::AddHeader(std::string_view key, std::string_view value) {
  if (attempt_ == Attempt::Idle) {
    request_.headers.Set(key, value);
  }
  return *this;
}

SingleHttp& SingleHttp::AddKey(std::string key) {
  key_ = std::move(key);
  return *this;
}

SingleHttp& SingleHttp::AddTag(std::any tag) {
  tag_ = std::move(tag);
  return *this;
}

SingleHttp& SingleHttp::AddParameter(std::string body) {
  if (attempt_ == Attempt::Idle) {
    request_.body = std::move(body);
  }
  return *this;
}

SingleHttp& SingleHttp::AddCustomTimeout(float value) {
  custom_timeout_ = value;
  return *this;
}

void SingleHttp::Send() {
  if (attempt_ != Attempt::Idle) {
    return;
  }
  if (!client_) {
    client_ = GameServiceConnection::Client();
  }
  // Without a client the attempt stays Idle and the callback is not called, so a later Send can
  // try again.
  if (!client_) {
    GameServiceConnection::LogNotSent("HTTP Request:", request_.url);
    return;
  }
  attempt_ = Attempt::InFlight;
  // The completion carries its attempt's number, so OnFinished can tell it from a newer attempt's.
  const std::uint64_t number = ++attempt_number_;
  transfer_ = client_->Send(request_, [weak = weak_from_this(), number](const platform::HttpResult& result) {
    if (const std::shared_ptr<SingleHttp> self = weak.lock()) {
      self->OnFinished(number, result);
    }
  });
}

void SingleHttp::ForceAbort() {
  if (attempt_ != Attempt::Idle && client_) {
    client_->Abort(transfer_);
  }
}

void SingleHttp::AbandonAttempt() {
  if (attempt_ == Attempt::InFlight) {
    // Marked before the abort, so that the completion the abort causes is already seen as
    // unwanted.
    attempt_ = Attempt::Abandoned;
    client_->Abort(transfer_);
  }
}

void SingleHttp::OnFinished(std::uint64_t attempt_number, const platform::HttpResult& result) {
  if (attempt_number != attempt_number_ || attempt_ == Attempt::Idle) {
    return;
  }
  const bool reported = attempt_ == Attempt::InFlight;
  // Idle is set before the callback runs, which lets the callback call Send again.
  attempt_ = Attempt::Idle;
  // An abandoned attempt stops before Judge, so it also writes no error lines.
  if (!reported) {
    return;
  }
  ResultInfo info{key_, tag_, TransferOutcome::Judge(result, request_.url), std::nullopt};
  if (result.state == platform::HttpResultState::Finished) {
    info.Response = result.response;
  }
  // Calls a copy, because the callback may call DropCallback and would otherwise destroy the
  // function while it runs.
  if (const Callback callback = callback_) {
    callback(info);
  }
}

}  // namespace escape
