/*
 * Unpacks a whole zip archive from memory into a map of entry names to contents, so later lookups
 * need neither the archive nor the caller's bytes. Opening is all or nothing: an unreadable or
 * oversized entry yields null and an error line with the origin. Lookups then try an asset name
 * with each extension in turn.
 */
#include "startup/package/ContentPackage.h"

#include <zip.h>

#include "platform/core/Log.h"

namespace escape {
namespace {

struct ArchiveCloser {
  // Discarding closes the archive without writing anything back, which suits one that is only
  // read.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

std::unique_ptr<ContentPackage> ContentPackage::Open(std::span<const std::byte> archive_bytes,
                                                     std::string_view origin) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer: the bytes stay the caller's and must remain valid
  // until this function returns.
  zip_source_t* source = zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  if (source == nullptr) {
    platform::Log::Error("content package ", origin, ": cannot be read: ", zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  std::unique_ptr<zip_t, ArchiveCloser> archive(
      zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    platform::Log::Error("content package ", origin, ": damaged archive: ", zip_error_strerror(&error));
    // A failed open does not take over the source, so it is freed here; after a successful open
    // the archive owns it.
    zip_source_free(source);
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);
  auto package = std::make_unique<ContentPackage>();
  std::size_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks which fields it filled in, so name and size are used only when their bits are
    // set.
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
      platform::Log::Error("content package ", origin, ": damaged archive: entry ", index, " unreadable");
      return nullptr;
    }
    total += static_cast<std::size_t>(stat.size);
    // Checked before the buffer is allocated, on the declared size, so a huge entry costs no
    // memory. The limit holds for a single entry and for the running sum.
    if (stat.size > kMaxContentBytes || total > kMaxContentBytes) {
      platform::Log::Error("content package ", origin, ": larger than ", kMaxContentBytes, " bytes unpacked");
      return nullptr;
    }
    std::string content(static_cast<std::size_t>(stat.size), '\0');
    // Declared after the archive, so it is closed first on every way out of the loop body.
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
    // Reading to the end makes libzip check the entry's CRC.
    const zip_int64_t read = entry ? zip_fread(entry.get(), content.data(), content.size()) : -1;
    char extra = 0;
    // One more byte is requested to prove that the entry ends at its declared size: 0 means the
    // end, 1 means more data and -1 an error. A failed open gives -1 above, so the first test
    // stops before a null entry is read.
    if (read != static_cast<zip_int64_t>(content.size()) || zip_fread(entry.get(), &extra, 1) != 0) {
      platform::Log::Error("content package ", origin, ": damaged archive: entry \"", stat.name,
                           "\" unreadable");
      return nullptr;
    }
    package->entries_.emplace(stat.name, std::move(content));
  }
  return package;
}

// The order of extensions sets the priority: for "a" with ".json" then ".txt", "a.json" wins if
// both exist. The pointer refers to the package's own storage and must not outlive it.
const std::string* ContentPackage::FindEntry(std::string_view asset,
                                             std::span<const std::string_view> extensions) const {
  for (const std::string_view extension : extensions) {
    const auto found = entries_.find(std::string(asset) + std::string(extension));
    if (found != entries_.end()) {
      return &found->second;
    }
  }
  return nullptr;
}

std::vector<std::string> ContentPackage::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& [name, content] : entries_) {
    names.push_back(name);
  }
  return names;
}

}  // namespace escape
