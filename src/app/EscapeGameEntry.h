#pragma once

#include <memory>

#include "platform/host/IGameEntry.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "startup/flow/LevelLaunchFromLoading.h"
#include "startup/flow/LevelSurroundings.h"

namespace escape {

class EscapeLevelStage;
class GameStartup;

// The game as the desktop host runs it: boots from the built packages into the loading sequence, then level 1
// on a first launch, with the level flow wired to the level stage.
class EscapeGameEntry final : public platform::IGameEntry {
 public:
  EscapeGameEntry();
  ~EscapeGameEntry() override;
  EscapeGameEntry(const EscapeGameEntry&) = delete;
  EscapeGameEntry& operator=(const EscapeGameEntry&) = delete;

  void Setup(platform::GameHost& host) override;
  void Shutdown() override;

 private:
  std::unique_ptr<platform::Resources> resources_;
  platform::ComponentRegistry registry_;
  std::unique_ptr<platform::TemplateInstantiator> templates_;
  LevelLaunchFromLoading launch_;
  LevelSurroundings surroundings_{nullptr};
  std::unique_ptr<GameStartup> startup_;
  std::unique_ptr<EscapeLevelStage> stage_;
};

}  // namespace escape
