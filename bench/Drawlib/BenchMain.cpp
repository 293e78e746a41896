// The drawing library's benchmark: geometry, flattening and the device beside Cairo, with the
// ratio of each device drawing over its Cairo floor printed at the end.

#include "DeviceBench.h"
#include "PairedReporter.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    return RunPairedBenchmarks(argc, argv, RegisterDeviceBenchmarks());
}
