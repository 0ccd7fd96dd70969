#include "ShippedPackages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace escape {

std::size_t ShippedPackages::ReadAllBytes() {
  std::size_t total = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ESCAPE_PACKAGES_DIR)) {
    if (entry.is_regular_file()) {
      std::ifstream stream(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << stream.rdbuf();
      total += bytes.str().size();
    }
  }
  return total;
}

double ShippedPackages::SecondsToRead() {
  constexpr int kReads = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int read = 0; read < kReads; ++read) {
    benchmark::DoNotOptimize(ReadAllBytes());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kReads;
}

}  // namespace escape
