#pragma once

#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Stands in for a skeletal animation player: animations by name with durations from the data, played on
// numbered tracks. A set animation replaces the track's current one and its queue; a queued one starts
// `delay` seconds after the start of the one before it, or, with a delay of 0 or less, when that one has
// run its duration (plus the delay). Time runs with scaled game time × time scale. Unknown animations are
// logged and change nothing.
class SkeletonAnimation final : public Component {
 public:
  struct Call {
    enum class Kind { Set, Add, Clear, Skin } kind;
    int track = 0;
    std::string name;
    bool loop = false;
  };

  // {"click": 0.8, "animation": 1.2}; replaces the animations. Returns what was wrong, or nothing.
  std::optional<std::string> SetAnimations(const nlohmann::ordered_json& animations);
  void AddAnimationData(std::string name, double duration);
  std::optional<double> AnimationDuration(std::string_view name) const;

  bool SetAnimation(int track, const std::string& name, bool loop);
  bool AddAnimation(int track, const std::string& name, bool loop, double delay);
  void ClearTrack(int track);
  void SetSkin(const std::string& skin);
  const std::string& Skin() const { return skin_; }
  double TimeScale() const { return time_scale_; }
  void SetTimeScale(double scale) { time_scale_ = scale; }

  // Empty when the track plays nothing.
  std::string CurrentAnimation(int track) const;
  // The track's current animation has run its duration and nothing follows it (never for a loop).
  bool IsComplete(int track) const;
  const std::vector<Call>& Calls() const { return calls_; }

 protected:
  void OnUpdate() override;

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    double delay = 0;
    double duration = 0;
  };
  struct Track {
    std::optional<Entry> current;
    double elapsed = 0;
    std::vector<Entry> queue;
  };

  std::optional<Entry> MakeEntry(const std::string& name, bool loop, double delay) const;
  static void Advance(Track& track, double seconds);

  std::map<std::string, double, std::less<>> durations_;
  std::map<int, Track> tracks_;
  std::string skin_;
  double time_scale_ = 1;
  std::vector<Call> calls_;
};

}  // namespace platform
