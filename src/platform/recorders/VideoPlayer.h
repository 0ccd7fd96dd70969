#pragma once

#include "platform/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Stands in for a video player: records the clips played and keeps its play state. A clip is a resource
// path (checked by ResourcePath; a refused one does not play). Without a known length a clip plays until
// stopped; with one, it ends after that many seconds of scaled game time unless it loops.
class VideoPlayer final : public Component {
 public:
  const std::string& Clip() const { return clip_; }
  void SetClip(std::string path) { clip_ = std::move(path); }
  bool IsLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  std::optional<double> Length() const { return length_; }
  void SetLength(double seconds) { length_ = seconds; }

  // Plays the current clip; false when there is none or its path is refused.
  bool Play();
  void Stop();
  bool IsPlaying() const;
  const std::vector<std::string>& PlayedClips() const { return played_; }

 private:
  std::string clip_;
  bool looping_ = false;
  std::optional<double> length_;
  std::optional<double> started_at_;
  std::vector<std::string> played_;
};

}  // namespace platform
