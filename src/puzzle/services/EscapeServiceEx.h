#pragma once

#include "puzzle/services/EscapeService.h"

namespace escape {

class EscapeServiceEx {
 public:
  // Registers a service with a container, exactly as the container registers its own.
  static void Attach(EscapeService::ISubService& service, EscapeService& parent) {
    parent.AddSubServer(service);
  }
};

}  // namespace escape
