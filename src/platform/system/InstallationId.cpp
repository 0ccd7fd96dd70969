/*
 * Keeps the first line of the file if it has the form of a GUID; otherwise makes a new id and
 * writes it to a ".partial" file that is renamed over the target.
 */
#include "platform/system/InstallationId.h"

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/system/Guid.h"

namespace platform {
namespace {

constexpr std::size_t kGuidLength = 36;

// Upper-case digits are refused, and so is a carriage return left by getline, which makes the
// length 37.
bool LooksLikeGuid(const std::string& text) {
  if (text.size() != kGuidLength) {
    return false;
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool hyphen_place = at == 8 || at == 13 || at == 18 || at == 23;
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (hyphen_place ? c != '-' : !hex) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string InstallationId::LoadOrCreate(const std::filesystem::path& file) {
  std::string text;
  if (std::ifstream in(file); in) {
    std::getline(in, text);
    if (LooksLikeGuid(text)) {
      return text;
    }
    Log::Warning("installation id: ", file.string(), " holds no id; a new one is made");
  }
  text = Guid::NewText();
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::trunc);
  out << text << '\n';
  // Closed before the test below, so that a failed last flush also shows in the stream's state.
  out.close();
  // The rename runs only after a good write, so a half-written id never replaces the file; the
  // comma expression then tests the error it set.
  if (!out || (std::filesystem::rename(partial, file, error), error)) {
    Log::Warning("installation id: ", file.string(), " cannot be written; the id holds for this run only");
    std::filesystem::remove(partial, error);
  }
  return text;
}

}  // namespace platform
