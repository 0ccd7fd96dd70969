/*
 * Reports what happens on the end screens, either to the analytics service or, while none is set,
 * as a line in the log. Every method tests the pointer anew, so SetEvents may be called at any
 * time and affects the events that follow; those already logged are not sent later.
 */
#include "levelscene/screens/EndScreenTrack.h"

#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Log.h"

namespace escape {

void EndScreenTrack::Level_Victory() {
  if (events_ == nullptr) {
    platform::Log::Info("event Level_Victory");
    return;
  }
  // The victory is sent before its label event. Without a service the log has a single line for
  // both.
  events_->Level_Victory();
  events_->Dev_Level_Start_LabelDesc();
}

void EndScreenTrack::Level_Fail(GameFailType fail_type) {
  if (events_ == nullptr) {
    // Enum values are logged as their numbers, so reordering the enum changes what old log lines
    // mean.
    platform::Log::Info("event Level_Fail ", static_cast<int>(fail_type));
    return;
  }
  events_->Level_Fail(fail_type);
}

void EndScreenTrack::Level_Fail_Close(LevelFailCloseResult result, GameFailType fail_type) {
  if (events_ == nullptr) {
    platform::Log::Info("event Level_Fail_Close ", static_cast<int>(result), " ",
                        static_cast<int>(fail_type));
    return;
  }
  events_->Level_Fail_Close(result, fail_type);
}

void EndScreenTrack::Level_Rivive(ReviveType type) {
  if (events_ == nullptr) {
    // The log line spells the event Level_Revive, unlike the method, and gives the revive type by
    // name instead of by number.
    platform::Log::Info("event Level_Revive ", ReviveTypeName(type));
    return;
  }
  events_->Level_Rivive(type);
}

void EndScreenTrack::Level_Fail_Retry() {
  if (events_ == nullptr) {
    platform::Log::Info("event Level_Fail_Retry");
    return;
  }
  events_->Level_Fail_Retry();
}

void EndScreenTrack::Level_Quit() {
  if (events_ == nullptr) {
    platform::Log::Info("event Level_Quit");
    return;
  }
  events_->Level_Quit();
}

void EndScreenTrack::Level_Retry_Initiative() {
  if (events_ == nullptr) {
    // Logged as Level_Retry, without the method's last word; the retry from the fail screen has
    // its own line, Level_Fail_Retry.
    platform::Log::Info("event Level_Retry");
    return;
  }
  events_->Level_Retry_Initiative();
}

void EndScreenTrack::Pop_Store_Open(const std::string& open_type, const std::string& open_way) {
  if (events_ == nullptr) {
    platform::Log::Info("event Pop_Store_Open ", open_type, " ", open_way);
    return;
  }
  events_->Pop_Store_Open(open_type, open_way);
}

}  // namespace escape
