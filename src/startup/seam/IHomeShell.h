#pragma once

namespace escape {

// The home shell (implemented by the home screen).
class IHomeShell {
 public:
  virtual ~IHomeShell() = default;
  // AppMainScene.Create: the shell on layer 55.
  virtual void Create() = 0;
};

}  // namespace escape
