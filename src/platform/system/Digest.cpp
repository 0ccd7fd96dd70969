/*
 * Computes MD5 and SHA-256 through OpenSSL's EVP interface. The public methods only choose the
 * algorithm; HexOfBytes feeds a Hasher one block, while HexOfFile feeds it piece by piece. A
 * Hasher is used in order: construct, Add as often as needed, then FinishHex once. Library
 * failures throw, whereas a file that cannot be opened or read gives an empty optional.
 */
#include "platform/system/Digest.h"

#include "platform/core/Log.h"
#include "platform/system/HexText.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

struct ContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One running digest; failures of the library itself are broken invariants, not outside input.
class Hasher {
 public:
  explicit Hasher(const EVP_MD* algorithm) : context_(EVP_MD_CTX_new()) {
    // If the start fails after the context was made, context_ is already built and frees it during
    // the throw.
    if (!context_ || EVP_DigestInit_ex(context_.get(), algorithm, nullptr) != 1) {
      throw std::runtime_error("digest: cannot start");
    }
  }

  void Add(const void* data, std::size_t size) {
    if (EVP_DigestUpdate(context_.get(), data, size) != 1) {
      throw std::runtime_error("digest: cannot update");
    }
  }

  std::string FinishHex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1) {
      throw std::runtime_error("digest: cannot finish");
    }
    // Only the first size bytes belong to the digest: 16 for MD5 and 32 for SHA-256, giving 32 or
    // 64 digits.
    return ToLowerHex(std::span<const std::uint8_t>(digest.data(), size));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, ContextDeleter> context_;
};

std::string HexOfBytes(const EVP_MD* algorithm, const void* data, std::size_t size) {
  Hasher hasher(algorithm);
  hasher.Add(data, size);
  return hasher.FinishHex();
}

std::optional<std::string> HexOfFile(const EVP_MD* algorithm, const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Log::Warning("digest: cannot open ", file.string());
    return std::nullopt;
  }
  Hasher hasher(algorithm);
  std::array<char, 64 * 1024> buffer{};
  // A short last read counts as failed, yet gcount still tells how many bytes arrived. A
  // 100,000-byte file gives 65,536, then 34,464, then 0, which ends the loop.
  while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
    hasher.Add(buffer.data(), static_cast<std::size_t>(stream.gcount()));
  }
  // The loop ends the same way at the end of the file and on a read error; without this check,
  // part of a file would yield a digest.
  if (stream.bad()) {
    Log::Warning("digest: cannot read ", file.string());
    return std::nullopt;
  }
  return hasher.FinishHex();
}

}  // namespace

std::string Digest::Md5Hex(std::span<const std::byte> bytes) {
  return HexOfBytes(EVP_md5(), bytes.data(), bytes.size());
}

std::string Digest::Md5Hex(std::string_view text) {
  return HexOfBytes(EVP_md5(), text.data(), text.size());
}

std::optional<std::string> Digest::Md5HexOfFile(const std::filesystem::path& file) {
  return HexOfFile(EVP_md5(), file);
}

std::string Digest::Sha256Hex(std::span<const std::byte> bytes) {
  return HexOfBytes(EVP_sha256(), bytes.data(), bytes.size());
}

std::string Digest::Sha256Hex(std::string_view text) {
  return HexOfBytes(EVP_sha256(), text.data(), text.size());
}

std::optional<std::string> Digest::Sha256HexOfFile(const std::filesystem::path& file) {
  return HexOfFile(EVP_sha256(), file);
}

}  // namespace platform
