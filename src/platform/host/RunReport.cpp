/*
 * Keeps named providers and calls them when the report is built, so a section shows the state at
 * that moment and not at registration. Write builds the report afresh, then replaces the file with
 * it.
 */
#include "platform/host/RunReport.h"

#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"

#include <fstream>

namespace platform {

void RunReport::AddSection(std::string name, Provider provider) {
  if (HasSection(name)) {
    Log::Warning("run report: section \"", name, "\" is already there; the second one is refused");
    return;
  }
  sections_.emplace(std::move(name), std::move(provider));
}

void RunReport::RemoveSection(std::string_view name) {
  if (const auto found = sections_.find(name); found != sections_.end()) {
    sections_.erase(found);
  }
}

bool RunReport::HasSection(std::string_view name) const {
  return sections_.contains(name);
}

nlohmann::json RunReport::Build() const {
  nlohmann::json report = nlohmann::json::object();
  for (const auto& [name, provider] : sections_) {
    // Starts as null and stays so if the provider throws, so one failing section leaves the others
    // in the report.
    nlohmann::json section;
    GuardedCall([&] { section = provider(); }, [&] { return "run report section \"" + name + "\""; });
    report[name] = std::move(section);
  }
  return report;
}

bool RunReport::Write(const std::filesystem::path& file) const {
  // Texts a section took from outside may hold broken UTF-8; they are mended rather than failing the report.
  const std::string text = Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // Closing flushes the buffered text, so the check after it also sees a write that fails late, as
  // on a full disk.
  stream.close();
  if (!stream) {
    Log::Error("run report: cannot write ", file.string());
    return false;
  }
  return true;
}

}  // namespace platform
