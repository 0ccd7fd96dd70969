#pragma once

#include "puzzle/services/EscapeService.h"

namespace escape {

// Keeps the container given to Init; a service without tables of its own needs nothing more.
class EscapeSubServiceBase : public EscapeService::ISubService {
 public:
  void Init(EscapeService& parent) override { parent_ = &parent; }
  void Release() override {}

 protected:
  bool IsInitialised() const { return parent_ != nullptr; }
  // Only after Init.
  EscapeService& Parent() const { return *parent_; }

 private:
  EscapeService* parent_ = nullptr;
};

}  // namespace escape
