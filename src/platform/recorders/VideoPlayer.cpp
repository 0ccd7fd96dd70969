/*
 * Keeps play state as a start time that Play sets and Stop clears; IsPlaying compares it with the
 * clock when asked.
 */
#include "platform/recorders/VideoPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"

namespace platform {

bool VideoPlayer::Play() {
  // A refused clip leaves any earlier playback running, since the start time is untouched.
  if (clip_.empty() || !ResourcePath::IsSafe(clip_)) {
    Log::Warning(Describe(), ": clip '", clip_, "' cannot be played");
    return false;
  }
  played_.push_back(clip_);
  // Playing again restarts the time.
  started_at_ = GetEngine().GetClock().Time();
  return true;
}

void VideoPlayer::Stop() {
  started_at_.reset();
}

bool VideoPlayer::IsPlaying() const {
  if (!started_at_) {
    return false;
  }
  return looping_ || !length_ || GetEngine().GetClock().Time() < *started_at_ + *length_;
}

}  // namespace platform
