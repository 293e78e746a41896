#pragma once
// A console reporter that, after the runs, prints for each named pair of benchmarks the ratio of
// their times: what the measured code takes over its floor (Cairo, FreeType) doing the same
// work. With repetitions the medians are compared.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class PairedReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string label;    // what the ratio compares
        std::string measured; // the benchmark's name
        std::string floor;    // the benchmark it is divided by
    };

    explicit PairedReporter(std::vector<Pair> pairs) : mPairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Pair> mPairs;
    std::map<std::string, double> mSingle, mMedian; // microseconds per iteration
};

// Runs the benchmarks the command line selects with a paired reporter of the pairs; answers
// the program's exit status (1 for an argument the library does not know).
int RunPairedBenchmarks(int argc, char** argv, std::vector<PairedReporter::Pair> pairs);
