/*
 * Write takes its steps in a fixed order: create, write, flush, close, rename. A failure in one of
 * them leaves through a single lambda that records the reason and deletes the temporary file.
 * FileDescriptor closes whatever is still open on the way out.
 */
#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return descriptor_; }
  // Closing can report a write the disk refused late.
  bool Close() {
    const int descriptor = descriptor_;
    // Cleared before closing, so the destructor cannot close the same number again, even when this
    // close fails.
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      // A signal interrupted the call before it wrote anything, so the same text is tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // A write may take only part: if 4,096 of 10,000 bytes go out, the next round sends the last
    // 5,904.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryFile(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view text, std::string& error) {
  const std::filesystem::path temporary = TemporaryFile(target);
  const auto fail = [&](const char* step) {
    // Built before the removal, which could change errno.
    error = std::string(step) + " " + temporary.filename().string() + ": " + std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  };
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.Get() < 0) {
    return fail("cannot create");
  }
  if (!WriteAll(file.Get(), text)) {
    return fail("cannot write");
  }
  if (::fsync(file.Get()) != 0) {
    return fail("cannot flush");
  }
  if (!file.Close()) {
    return fail("cannot close");
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    return fail("cannot rename");
  }
  // The rename itself lasts only once the folder's entry is on the disk.
  FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place, so a folder that cannot be opened does not make the result a
  // failure.
  if (folder.Get() >= 0) {
    ::fsync(folder.Get());
  }
  return true;
}

}  // namespace platform
