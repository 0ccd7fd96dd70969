#pragma once

namespace escape {

// The request for a configuration reload (a changed country, the first attribution data). Cleared once, when
// the label step of a sequence starts, so that a request made during a reload is kept for the next one.
class ConfigReloadFlag {
 public:
  bool IsSet() const { return set_; }
  void Set() { set_ = true; }
  void Clear() { set_ = false; }

 private:
  bool set_ = false;
};

}  // namespace escape
