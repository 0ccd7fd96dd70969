/*
 * Turns the content packages listed in a JSON manifest into zip archives, plus the version data
 * that describes them. Build does the reading, packing, encrypting and checking in memory; only
 * when it has succeeded does Run let one of the two writers touch the output folder. Both writers
 * pair archives with bundle entries by index, so the two lists must keep the same order. Failures
 * are reported on stderr and end the run with false.
 */
#include "ContentBuild.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <zip.h>
#include <nlohmann/json.hpp>

#include "XxteaEncrypt.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/ContentPackageNames.h"
#include "startup/patch/PatchStorage.h"

namespace escape {
namespace {

// 1980-01-01, the first moment a zip entry can carry: the archive does not depend on when it was built.
constexpr time_t kEntryTime = 315532800;

// Returns false so that a bool function can report and leave in one statement; functions returning
// an optional ignore the value.
bool Fail(const std::string& message) {
  std::cerr << "content build: " << message << "\n";
  return false;
}

// An empty file gives an empty string; a file that cannot be opened gives no value.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// The files right inside the package folder, by name; sub-folders belong to packages of their own.
std::optional<std::map<std::string, std::string>> PackageFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file()) {
      continue;
    }
    auto content = ReadFile(item.path());
    if (!content) {
      Fail("cannot read " + item.path().string());
      return std::nullopt;
    }
    files.emplace(item.path().filename().string(), std::move(*content));
  }
  // If the folder cannot be opened, the iterator starts at its end and the loop does nothing. This
  // check is what tells a missing folder from an empty one.
  if (error) {
    Fail("cannot list " + folder.string() + ": " + error.message());
    return std::nullopt;
  }
  return files;
}

// Gives back one reference, not necessarily the last: libzip counts references to a source, which
// lets Pack hold its buffer beside the archive.
struct SourceDeleter {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

}  // namespace

bool ContentBuild::WriteAtomically(const std::filesystem::path& file, const void* data, std::size_t size) {
  std::error_code error;
  // The error is not checked here: without the folder the temporary file cannot be opened, and the
  // stream check below reports that.
  std::filesystem::create_directories(file.parent_path(), error);
  // Lies beside the target, so the rename need not cross file systems; version.txt, for example,
  // goes through version.txt.tmp.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Pushes buffered bytes out before the check, so a failed write shows in the stream state and
    // the old file is not replaced.
    stream.flush();
    if (!stream) {
      std::filesystem::remove(temporary, error);
      return Fail("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return Fail("cannot rename onto " + file.string());
  }
  return true;
}

// The map is sorted by name, so the entry order does not depend on the order in which the folder
// was listed.
std::optional<std::vector<std::byte>> ContentBuild::Pack(const std::map<std::string, std::string>& files) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, SourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (archive == nullptr) {
    return std::nullopt;
  }
  // The archive's close would free the buffer; it is read back afterwards.
  zip_source_keep(buffer.get());
  for (const auto& [name, content] : files) {
    // The final 0 leaves ownership of the bytes with the map. libzip reads them during zip_close,
    // so they must stay in place until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds, so a failed one is freed here;
      // zip_source_free accepts null.
      zip_source_free(source);
      zip_discard(archive);
      return std::nullopt;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive allocated, so it still has to be discarded.
    zip_discard(archive);
    return std::nullopt;
  }
  if (zip_source_open(buffer.get()) != 0) {
    return std::nullopt;
  }
  std::vector<std::byte> bytes;
  std::byte chunk[8192];
  zip_int64_t read = 0;
  // 20000 bytes, for example, can arrive as 8192, 8192 and 3616. Both the end of the data (0) and
  // an error (negative) stop the loop, so the sign is checked afterwards.
  while ((read = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + read);
  }
  zip_source_close(buffer.get());
  if (read < 0) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<ContentBuild::Built> ContentBuild::Build(const ContentBuildOptions& options) {
  const std::filesystem::path manifest_file = options.content_dir / kManifestFile;
  const auto manifest_text = ReadFile(manifest_file);
  if (!manifest_text) {
    Fail("cannot read " + manifest_file.string());
    return std::nullopt;
  }
  // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so the
  // next check catches it too.
  const auto manifest = nlohmann::ordered_json::parse(*manifest_text, nullptr, false);
  if (!manifest.is_object() || !manifest.contains("Packages") || !manifest["Packages"].is_array()) {
    Fail(manifest_file.string() + ": not an object with a \"Packages\" array");
    return std::nullopt;
  }
  Built built;
  VersionConfiguration& data = built.data;
  data.VersionNum = manifest.value("VersionNum", 1);
  data.BundleRelativePath = manifest.value("BundleRelativePath", std::string("assets"));
  for (const auto& entry : manifest["Packages"]) {
    BundleConfig bundle;
    // Calling value() on anything but an object throws, so such an entry gets an empty name
    // instead. The reads further down rely on the name check to stop it first.
    bundle.Name = entry.is_object() ? entry.value("Name", std::string()) : std::string();
    if (!ContentPackageNames::IsValidName(bundle.Name)) {
      Fail(manifest_file.string() + ": package name \"" + bundle.Name + "\" is not a plain relative name");
      return std::nullopt;
    }
    bundle.Encrypted = entry.value("Encrypted", true);
    bundle.Dependency = entry.value("Dependency", std::vector<std::string>());
    if (bundle.Encrypted && options.package_key.empty()) {
      Fail("package " + bundle.Name + " is to be encrypted but the settings hold no package key");
      return std::nullopt;
    }
    const auto sources = PackageFiles(options.content_dir / bundle.Name);
    if (!sources) {
      return std::nullopt;
    }
    auto archive = Pack(*sources);
    if (!archive) {
      Fail("package " + bundle.Name + ": cannot build its archive");
      return std::nullopt;
    }
    if (bundle.Encrypted) {
      archive = XxteaEncrypt::Encrypt(*archive, options.package_key);
    }
    // Taken after encryption, so digest and size describe the bytes that get written, not the
    // plain zip.
    bundle.MD5 = BundleConfig::EncryptMD5(*archive);
    bundle.Size = static_cast<std::uint32_t>(archive->size());
    data.Bundles.push_back(std::move(bundle));
    built.files.push_back(std::move(*archive));
  }
  // The game refuses what its reader refuses: the build does too, before writing anything.
  if (!VersionConfiguration::Parse(data.ToJsonText(), manifest_file.string())) {
    Fail(manifest_file.string() + ": the version data it gives is refused by the game's reader");
    return std::nullopt;
  }
  return built;
}

bool ContentBuild::WriteShipped(const Built& built, const std::filesystem::path& output_dir) {
  const std::filesystem::path streaming = output_dir / "streaming" / built.data.BundleRelativePath;
  // Packages keep their manifest names here, and the version data follows once all of them are
  // written.
  for (std::size_t i = 0; i < built.files.size(); ++i) {
    const std::filesystem::path file =
        streaming / (built.data.Bundles[i].Name + std::string(ContentPackageController::kSuffix));
    if (!WriteAtomically(file, built.files[i].data(), built.files[i].size())) {
      return false;
    }
  }
  const std::string version_text = built.data.ToJsonText();
  const std::filesystem::path version_file =
      output_dir / "resources" /
      (std::string(ContentPackageController::kLocalVersionFileRelativePath) +
       std::string(ContentPackageController::kSuffix));
  return WriteAtomically(version_file, version_text.data(), version_text.size());
}

bool ContentBuild::WritePatch(const Built& built, const std::filesystem::path& output_dir,
                              const std::string& application_version) {
  // The version becomes a folder name below, so it is checked before a path is built from it.
  if (!ContentPackageNames::IsValidApplicationVersion(application_version)) {
    return Fail("the application version \"" + application_version + "\" is not digits joined by \".\"");
  }
  const std::filesystem::path root =
      output_dir / "patch" / std::string(PatchStorage::kPlatform) / application_version;
  const std::filesystem::path version_file =
      root / (std::string(ContentPackageController::kLocalVersionFileRelativePath) +
              std::string(ContentPackageController::kSuffix));
  // Packages lie beside the version data, under their digest names, as the game asks for them.
  for (std::size_t i = 0; i < built.files.size(); ++i) {
    const std::filesystem::path file =
        version_file.parent_path() /
        (built.data.Bundles[i].GetUpdatedBundleName() + std::string(ContentPackageController::kSuffix));
    if (!WriteAtomically(file, built.files[i].data(), built.files[i].size())) {
      return false;
    }
  }
  // The number last: a game that sees it finds everything it points at.
  const std::string version_text = built.data.ToJsonText();
  const std::string number_text = std::to_string(built.data.VersionNum) + "\n";
  // If the version data cannot be written, && skips version.txt, and a number from an earlier
  // build stays in place.
  return WriteAtomically(version_file, version_text.data(), version_text.size()) &&
         WriteAtomically(root / "version.txt", number_text.data(), number_text.size());
}

bool ContentBuild::Run(const ContentBuildOptions& options) {
  const auto built = Build(options);
  if (!built) {
    return false;
  }
  return options.patch_application_version.empty()
             ? WriteShipped(*built, options.output_dir)
             : WritePatch(*built, options.output_dir, options.patch_application_version);
}

}  // namespace escape
