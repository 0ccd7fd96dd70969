#include <benchmark/benchmark.h>

#include <string_view>

#include "ColdStart.h"

// The benchmarks, or one cold start when started as the child of a cold-start benchmark.
int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == escape::ColdStart::kAppOption) {
    return escape::ColdStart::RunApp(std::string_view(argv[2]) == "1");
  }
  if (argc == 2 && std::string_view(argv[1]) == escape::ColdStart::kPackagesOption) {
    return escape::ColdStart::RunPackages();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
