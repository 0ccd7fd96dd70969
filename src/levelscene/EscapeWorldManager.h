#pragma once

#include <memory>

namespace escape {

class EscapeSceneResLoader;
class EscapeWorldZoneMono;

// Holder of the world zone, the root of a level's board views, made anew for every level. Instance survives
// Destroy with no zone.
class EscapeWorldManager {
 public:
  static constexpr const char* kWorldZoneTemplate = "EscapeWorldZone";

  static EscapeWorldManager* Instance() { return instance_.get(); }
  // Destroys the held world first. The loader must outlive the instance's zone.
  static EscapeWorldManager& Create(EscapeSceneResLoader& loader);
  static void Destroy();

  // Builds the zone when none is held; null (logged) when the template cannot be built.
  EscapeWorldZoneMono* LoadWorld();
  void UnloadWorld();
  EscapeWorldZoneMono* WorldZone() const { return world_zone_; }
  bool IsWorldLoaded() const { return world_zone_ != nullptr; }

 private:
  explicit EscapeWorldManager(EscapeSceneResLoader& loader) : loader_(loader) {}

  EscapeSceneResLoader& loader_;
  EscapeWorldZoneMono* world_zone_ = nullptr;

  inline static std::unique_ptr<EscapeWorldManager> instance_;
};

}  // namespace escape
