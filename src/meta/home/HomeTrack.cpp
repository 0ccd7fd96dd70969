/*
 * Passes each event to the current sink, or logs it while none is set.
 */
#include "meta/home/HomeTrack.h"

#include "platform/core/Log.h"

namespace escape {
namespace {

HomeTrack::Sink& CurrentSink() {
  // Built on first use, so SetSink works however early it is called.
  static HomeTrack::Sink sink;
  return sink;
}

}  // namespace

void HomeTrack::SetSink(Sink sink) {
  CurrentSink() = std::move(sink);
}

void HomeTrack::Send(const std::string& event, const std::string& key, const std::string& value) {
  if (CurrentSink()) {
    CurrentSink()(event, key, value);
    return;
  }
  platform::Log::Info("analytics (not wired): ", event, " ", key, "=", value);
}

}  // namespace escape
