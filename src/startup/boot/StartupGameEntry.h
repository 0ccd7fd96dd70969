#pragma once

#include <filesystem>
#include <memory>

#include "platform/host/IGameEntry.h"
#include "platform/template/ComponentRegistry.h"
#include "startup/seam/StartUpSeams.h"

namespace platform {
class Resources;
class RunReport;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

class GameServiceEndpoint;
class GameServices;
class GameStartup;

// What backs the bridges, the analytics start-up and the feature managers: the seams as given, or this
// machine's simulated Android side and the services over it wherever the seams leave them empty.
enum class StartupServices { FromSeams, SimulatedAndroid };

// The game as the desktop host runs it: Setup reads the settings, starts the embedded game service when the
// settings name no host (and the seams can start one), boots from the shipped packages and adds the "scene",
// "open_screens" and "services" report sections; Shutdown saves the player's records.
class StartupGameEntry final : public platform::IGameEntry {
 public:
  // `packages_folder`: the content build's output (ESCAPE_PACKAGES_DIR). The seams' objects outlive this.
  StartupGameEntry(std::filesystem::path packages_folder, StartUpSeams seams,
                   StartupServices services = StartupServices::FromSeams);
  ~StartupGameEntry() override;

  void Setup(platform::GameHost& host) override;
  void Shutdown() override;

  // Null before Setup and after Shutdown.
  GameStartup* Startup() const { return startup_.get(); }
  // Null unless made with the simulated Android side, before Setup and after Shutdown.
  GameServices* Services() const { return services_.get(); }

 private:
  std::filesystem::path packages_folder_;
  StartUpSeams seams_;
  StartupServices services_mode_;
  platform::ComponentRegistry registry_;
  std::unique_ptr<platform::Resources> resources_;
  std::unique_ptr<platform::TemplateInstantiator> instantiator_;
  // Outlives the services and the start-up, whose HTTP clients talk to it.
  std::unique_ptr<GameServiceEndpoint> game_service_;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<GameStartup> startup_;
  platform::RunReport* report_ = nullptr;
};

}  // namespace escape
