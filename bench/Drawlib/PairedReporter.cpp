#include "PairedReporter.h"

#include <cstdio>

void PairedReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const double us = run.GetAdjustedRealTime() *
                          benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") mMedian[run.run_name.str()] = us;
        } else {
            mSingle[run.run_name.str()] = us;
        }
    }
}

void PairedReporter::Finalize() {
    auto time = [this](const std::string& name, double* us) {
        if (auto m = mMedian.find(name); m != mMedian.end()) return *us = m->second, true;
        if (auto s = mSingle.find(name); s != mSingle.end()) return *us = s->second, true;
        return false;
    };
    bool header = false;
    for (const Pair& pair : mPairs) {
        double measured, floor;
        if (!time(pair.measured, &measured) || !time(pair.floor, &floor) || floor <= 0) continue;
        if (!header) std::printf("\nRatios (each over its floor doing the same work):\n");
        header = true;
        std::printf("  %-64s %8.1f us / %8.1f us = %.2f\n", pair.label.c_str(), measured, floor,
                    measured / floor);
    }
    ConsoleReporter::Finalize();
}

int RunPairedBenchmarks(int argc, char** argv, std::vector<PairedReporter::Pair> pairs) {
    PairedReporter reporter(std::move(pairs));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
