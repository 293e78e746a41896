// Opening a project: a yearly calendar of twelve months with 40 sites a month (day numbers,
// the month's name, its frame and pictures) read from its container file through the buffered
// file and parsed into a model, as the file registry opens a project before its window shows.

#include "GUI/Serialization/CalendarProjectFile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenCalendarProject(benchmark::State& state) {
    static CalendarProjectFile::CalendarFile calendar;
    const MFileSpec spec = calendar.Spec();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalendarProjectFile::ReadIntoModel(spec));
    state.counters["stream_bytes"] = double(calendar.StreamBytes());
    state.counters["sites"] = double(CalendarProjectFile::kSites);
}
BENCHMARK(BM_OpenCalendarProject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
