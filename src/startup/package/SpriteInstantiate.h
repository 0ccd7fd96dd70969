#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/task/Task.h"

namespace escape {

// At start, loads a picture from a content package asynchronously and shows it in the image on its object,
// enabling the image: a template leaves it disabled so that nothing is drawn before the picture comes. Its
// package is released once when its object goes. A picture that cannot be loaded is logged and the image
// stays as it was.
class SpriteInstantiate final : public platform::Component {
 protected:
  void OnStart() override;

 private:
  friend class StartupComponentTypes;

  platform::Task Load();

  std::string bundle_name_;
  std::string asset_name_;
};

}  // namespace escape
