#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The app's built-in resources, read from one folder (content/resources): templates and settings assets
// are "<path>.json", text assets "<path>.txt", ".json" or ".bytes" (first found). Paths are checked by
// ResourcePath. A missing or broken file logs a warning naming the path and gives nothing. Parsed templates
// are kept for later instantiations.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // Null when missing or broken; stays valid for the life of this object.
  const nlohmann::ordered_json* LoadTemplate(std::string_view path);
  std::optional<nlohmann::ordered_json> LoadSettings(std::string_view path) const;
  std::optional<std::string> LoadText(std::string_view path) const;

 private:
  std::optional<nlohmann::ordered_json> ReadJson(std::string_view path, const char* kind) const;

  std::filesystem::path root_;
  std::map<std::string, nlohmann::ordered_json, std::less<>> templates_;
};

}  // namespace platform
