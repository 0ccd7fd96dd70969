#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

// Loads of packages recorded by name.
class PackageRecorderController {
 public:
  void RecordPackage(std::string_view name);
  const std::map<std::string, int, std::less<>>& LoadedPackages() const { return loaded_packages_; }
  // Releases every recorded load through the package controller and forgets them.
  void ReleaseAll();

 private:
  std::map<std::string, int, std::less<>> loaded_packages_;
};

// Releases the packages recorded on its object when the object is destroyed.
class PackageAutomaticReleaser final : public platform::Component {
 public:
  // Finds the releaser on the object or adds one, and records one load of the name.
  static void AutoReleasePackage(platform::GameObject& object, std::string_view name);
  const PackageRecorderController& Recorder() const { return recorder_; }

 protected:
  void OnDestroy() override;

 private:
  PackageRecorderController recorder_;
};

}  // namespace escape
