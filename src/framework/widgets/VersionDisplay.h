#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace escape {

// At start, the label on its object shows the application version, "_" and the content packages' version
// number. The number comes from the start-up, which installs its source; 0 until then.
class VersionDisplay final : public platform::Component {
 public:
  using PackageVersion = std::function<int()>;

  static void SetPackageVersionSource(PackageVersion source) { package_version_ = std::move(source); }

 protected:
  void OnStart() override;

 private:
  inline static PackageVersion package_version_;
};

}  // namespace escape
