#!/usr/bin/env bash
# Installs what is missing, builds the drawing library's benchmark in Release and runs it.
# Arguments go to the benchmark (for example --benchmark_filter=Quartz
# --benchmark_repetitions=9 --benchmark_report_aggregates_only=true).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBM_TESTS=OFF -DBM_BENCHMARKS=ON
cmake --build "$build" --parallel "$(nproc)" --target DrawlibBench
exec "$build/bench/Drawlib/DrawlibBench" "$@"
