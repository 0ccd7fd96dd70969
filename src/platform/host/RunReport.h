#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// What a run reports at its end (the app's --report file): one JSON object whose members are named sections,
// each computed by its provider when the report is built. The app adds the frame counts; the game's layers
// add what they show. A provider that throws is logged and its section is null.
class RunReport {
 public:
  using Provider = std::function<nlohmann::json()>;

  // A name already taken is refused with a warning.
  void AddSection(std::string name, Provider provider);
  void RemoveSection(std::string_view name);
  bool HasSection(std::string_view name) const;

  nlohmann::json Build() const;
  // Builds and writes the report; false, with an error line naming the file, when it cannot be written.
  bool Write(const std::filesystem::path& file) const;

 private:
  std::map<std::string, Provider, std::less<>> sections_;
};

}  // namespace platform
