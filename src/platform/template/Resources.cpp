/*
 * Loads templates, settings and text in two steps: the path is resolved under the root, then the
 * whole file is read into memory. JSON goes through one shared reader that turns a refused path,
 * an unopened file and a parse error alike into an empty result. Only templates are cached;
 * settings and text are read from disk again on each call.
 */
#include "platform/template/Resources.h"

#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"

#include <array>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty string, not nothing: only a failed open counts as absent.
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<nlohmann::ordered_json> Resources::ReadJson(std::string_view path, const char* kind) const {
  const std::optional<std::filesystem::path> file = ResourcePath::Resolve(root_, path, ".json");
  if (!file) {
    return std::nullopt;
  }
  const std::optional<std::string> text = ReadFile(*file);
  if (!text) {
    Log::Warning(kind, " '", path, "' not found");
    return std::nullopt;
  }
  // With exceptions turned off, a parse error comes back as a discarded value.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (document.is_discarded()) {
    Log::Warning(kind, " '", path, "' is not valid JSON");
    return std::nullopt;
  }
  return document;
}

const nlohmann::ordered_json* Resources::LoadTemplate(std::string_view path) {
  if (const auto cached = templates_.find(path); cached != templates_.end()) {
    return &cached->second;
  }
  std::optional<nlohmann::ordered_json> document = ReadJson(path, "template");
  if (!document) {
    return nullptr;
  }
  if (!document->is_object()) {
    Log::Warning("template '", path, "' is not a JSON object");
    return nullptr;
  }
  // Map nodes do not move when others are added, so pointers handed out earlier stay valid.
  // Failures are not stored, so a later call tries the file again.
  return &templates_.emplace(std::string(path), std::move(*document)).first->second;
}

std::optional<nlohmann::ordered_json> Resources::LoadSettings(std::string_view path) const {
  return ReadJson(path, "settings asset");
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  static constexpr std::array<std::string_view, 3> kExtensions{".txt", ".json", ".bytes"};
  for (const std::string_view extension : kExtensions) {
    const std::optional<std::filesystem::path> file = ResourcePath::Resolve(root_, path, extension);
    // The check ignores the extension, so a refused path ends the search at once with a single
    // warning.
    if (!file) {
      return std::nullopt;
    }
    if (std::optional<std::string> text = ReadFile(*file)) {
      return text;
    }
  }
  Log::Warning("text asset '", path, "' not found");
  return std::nullopt;
}

}  // namespace platform
