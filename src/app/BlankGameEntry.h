#pragma once

#include "platform/host/IGameEntry.h"

namespace escape {

// A game that shows nothing: the app draws only its background. Stands in until the start-up sequence is the
// entry that main hands to App::Run.
class BlankGameEntry final : public platform::IGameEntry {
 public:
  void Setup(platform::GameHost& host) override;
  void Shutdown() override;
};

}  // namespace escape
