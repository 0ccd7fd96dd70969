#include <benchmark/benchmark.h>

#include <string_view>

#include "ColdStart.h"

// The benchmarks, or one cold start of the app when started as the child of the cold-start benchmark.
int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == escape::ColdStart::kChildOption) {
    return escape::ColdStart::RunAsChild(std::string_view(argv[2]) == "1");
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
