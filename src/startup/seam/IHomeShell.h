#pragma once

namespace escape {

// The home shell (implemented by the home screen).
class IHomeShell {
 public:
  virtual ~IHomeShell() = default;
  // AppMainScene.Create: the shell on layer 55.
  virtual void Create() = 0;
  // Closes the open shell (a level starts); nothing without one.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace escape
