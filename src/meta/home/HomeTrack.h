#pragma once

#include <functional>
#include <string>

namespace escape {

// The home screen's analytics events, sent by name with one parameter pair. Until the analytics service is
// handed a sink each event is a log line; tests set a recorder.
class HomeTrack {
 public:
  using Sink =
      std::function<void(const std::string& event, const std::string& key, const std::string& value)>;

  static void SetSink(Sink sink);
  static void Send(const std::string& event, const std::string& key, const std::string& value);

  // "Home_Button_Click" with Type.
  static void Home_Button_Click(const std::string& name) { Send("Home_Button_Click", "Type", name); }
  // "Home_Icon_Click" with Type.
  static void Home_Icon_Click(const std::string& name) { Send("Home_Icon_Click", "Type", name); }
  // "Pop_Store_Open": the key carries the open type, the value the open way.
  static void Pop_Store_Open(const std::string& open_type, const std::string& open_way) {
    Send("Pop_Store_Open", open_type, open_way);
  }
  // "NoAds_Open" with Type.
  static void NoAds_Open(const std::string& type) { Send("NoAds_Open", "Type", type); }
};

}  // namespace escape
