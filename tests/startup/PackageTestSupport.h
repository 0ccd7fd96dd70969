#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ContentBuild.h"
#include "framework/SingletonRegistry.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/task/ProgressTask.h"
#include "startup/package/ContentPackageController.h"

namespace escape::testing {

inline constexpr const char* kTestPackageKey = "TestKey0123456789";

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The text asset of that name in the package, or "" when it has none.
inline std::string TextEntry(const ContentPackage& package, std::string_view asset) {
  const std::string* entry = package.FindEntry(asset, TextAsset::kExtensions);
  return entry != nullptr ? *entry : std::string();
}

// The text asset through the controller's typed load, or "" when there is none.
inline std::string LoadedText(ContentPackageController& controller, std::string_view package,
                              std::string_view asset) {
  const std::optional<TextAsset> loaded = controller.LoadAsset<TextAsset>(package, asset);
  return loaded ? loaded->text : std::string();
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A content tree built by the real content build into shipped packages, a download folder and an engine
// with the package controller. Packages: "base" (plain), "ui" (depends on base), "secret" (encrypted with
// the test key), "ui.en" (a variant), "gameconfig/json" (a table), "art" (a template "Badge", a picture
// "Star" and an entry "Broken.png" that is no picture).
class PackageScene {
 public:
  // A PNG signature and some bytes: packages check the signature; only a window backend decodes.
  static inline const std::string kStarPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "star";

  PackageScene() {
    const std::filesystem::path content = folder / "content";
    WriteText(content / "base" / "Hello.json", "{\"hello\": 1}");
    WriteText(content / "ui" / "Screen.json", "{\"screen\": true}");
    WriteText(content / "secret" / "Vault.txt", "the vault");
    WriteText(content / "ui.en" / "Screen.json", "{\"screen\": \"en\"}");
    WriteText(content / "gameconfig" / "json" / "GameLevelData.json", "{\"1\": {}}");
    WriteText(content / "art" / "Badge.json",
              R"({"components": [{"type": "Label", "fields": {"text": "badge"}}],
                  "children": [{"name": "Shine"}]})");
    WriteText(content / "art" / "Star.png", kStarPicture);
    WriteText(content / "art" / "Broken.png", "not a picture");
    WriteText(content / ContentBuild::kManifestFile,
              R"({"VersionNum": 12, "BundleRelativePath": "assets", "Packages": [
      {"Name": "base", "Encrypted": false},
      {"Name": "ui", "Encrypted": false, "Dependency": ["base"]},
      {"Name": "secret"},
      {"Name": "ui.en", "Encrypted": false},
      {"Name": "gameconfig/json", "Encrypted": false},
      {"Name": "art", "Dependency": ["base"]}]})");
    ContentBuildOptions options{content, folder / "shipped", kTestPackageKey, ""};
    if (!ContentBuild::Run(options)) {
      throw std::runtime_error("the test content did not build");
    }
    roots.built_in_resources = folder / "shipped" / "resources";
    roots.streaming_assets = folder / "shipped" / "streaming";
    roots.persistent_data = folder / "persistent";
    roots.application_version = "1.2.0";
  }
  ~PackageScene() { SingletonRegistry::ResetAll(); }

  ContentPackageController& Boot() {
    ContentPackageController& controller = ContentPackageController::Instance();
    controller.Init(roots, ContentPackageController::kLocalVersionFileRelativePath,
                    platform::SecretText(kTestPackageKey));
    return controller;
  }

  std::filesystem::path ShippedVersionFile() const {
    return roots.built_in_resources / "assets" / "version.bytes";
  }
  std::filesystem::path UpdatedVersionFile() const {
    return roots.persistent_data / "1.2.0" / "assets" / "version.bytes";
  }
  std::filesystem::path ShippedPackage(const std::string& name) const {
    return roots.streaming_assets / "assets" / (name + ".bytes");
  }

  platform::testing::ScopedTempFolder folder;
  ContentPackageRoots roots;
  platform::Engine engine;
};

}  // namespace escape::testing
