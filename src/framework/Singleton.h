#pragma once

#include <utility>

#include "framework/SingletonRegistry.h"

namespace escape {

// Base of plain process-wide managers, made on the first Instance. Set-up that may reach Instance again
// belongs in OnInstanceCreate: the instance is stored before it runs. The instance is never destroyed at
// exit, so a manager may be used from other objects' destructors; tests drop it with ResetInstance or
// SingletonRegistry.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    if (instance_ == nullptr) {
      static const bool registered = (SingletonRegistry::AddReset(&Singleton::ResetInstance), true);
      (void)registered;
      instance_ = new T();
      static_cast<Singleton*>(instance_)->OnInstanceCreate();
    }
    return *instance_;
  }

  static bool HasInstance() { return instance_ != nullptr; }

  static void ResetInstance() { delete static_cast<Singleton*>(std::exchange(instance_, nullptr)); }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  virtual void OnInstanceCreate() {}

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace escape
