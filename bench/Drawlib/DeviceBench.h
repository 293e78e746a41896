#pragma once
// Registers the device benchmarks, each with its Cairo floor; returns the pairs to compare.

#include "PairedReporter.h"

#include <vector>

std::vector<PairedReporter::Pair> RegisterDeviceBenchmarks();
