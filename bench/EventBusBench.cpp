/*
 * Times one ScheduleEvent call with 1 or 8 listeners registered for the event, each adding a field
 * to a shared total that keeps their work observable.
 */
#include "framework/EventBase.h"
#include "framework/EventListener.h"
#include "framework/EventSender.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class BenchPropChangeEvent : public escape::EventBase<int, int, int, int, std::string, std::string> {};

// A bag change heard by a handful of listeners, as the counters, offers and analytics do.
void BM_ScheduleSixFieldEventToListeners(benchmark::State& state) {
  std::vector<escape::EventListener> listeners(static_cast<std::size_t>(state.range(0)));
  long long total = 0;
  for (escape::EventListener& listener : listeners) {
    listener.AddListen<BenchPropChangeEvent>(
        [&total](const BenchPropChangeEvent& event) { total += event.Field3(); });
  }
  const std::string source = "Game";
  const std::string transaction;
  for (auto _ : state) {
    escape::EventSender::ScheduleEvent<BenchPropChangeEvent>(nullptr, 0, 10, 11, 1, source, transaction);
  }
  benchmark::DoNotOptimize(total);
  // The listeners go while total, which their handlers hold by reference, is still alive: it is
  // declared after the vector and would otherwise be destroyed first.
  listeners.clear();
  escape::EventSender::Reset();
}
BENCHMARK(BM_ScheduleSixFieldEventToListeners)->Arg(1)->Arg(8);

}  // namespace
