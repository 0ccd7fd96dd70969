/*
 * Times a single log call with logging switched off, once for an error that a capture still
 * receives and once for a dropped message, and resets the shared log state after each benchmark.
 */
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LogToCaptureSink(benchmark::State& state) {
  platform::Log::Reset();
  platform::Log::SetEnabled(false);
  platform::ScopedLogCapture capture({.receives_errors_when_disabled = true});
  for (auto _ : state) {
    platform::Log::Error("frame ", 42, " took ", 1.5, " ms");
  }
  platform::Log::Reset();
}
BENCHMARK(BM_LogToCaptureSink);

void BM_LogSwitchedOff(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  for (auto _ : state) {
    platform::Log::Info("dropped ", 7);
  }
  platform::Log::Reset();
}
BENCHMARK(BM_LogSwitchedOff);

}  // namespace
