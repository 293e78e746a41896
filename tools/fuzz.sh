#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs one target, or every target, for a while.
#
#     tools/fuzz.sh [TARGET[,TARGET...]] [SECONDS]   (default: every target, 600 seconds each)
#
# Each run starts from the target's corpus in fuzz/corpus/TARGET and seeds made from the
# project's own files (the compiled resource file, the reference images, the resource sources,
# inputs written by fuzz_seeds); at the end the corpus is minimised (-merge=1) back into
# fuzz/corpus/TARGET. Findings land in build/fuzz/findings/TARGET: once fixed, copy each
# reproducer into fuzz/regressions/TARGET so the test command replays it. The log of each run
# is build/fuzz/logs/TARGET.log. BM_FUZZ_JOBS targets run at a time (default 4). The drawing
# target reports an input that takes more than BM_FUZZ_SLOW_MS milliseconds of processor time
# (default 1000 in this instrumented build, some 40 ms in an optimised one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBM_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

targets=()
if [[ $# -ge 1 && -n "$1" ]]; then
  IFS=, read -r -a targets <<<"$1"
else
  for dir in "$root"/fuzz/corpus/*/; do
    name=$(basename "$dir")
    [[ -x "$build/fuzz/fuzz_$name" ]] && targets+=("$name")
  done
fi
seconds=${2:-600}

seeds="$build/seeds"
rm -rf "$seeds"
"$build/tools/rescompile/rescompile" -o "$build/FrameworkLayouts.rsrc" \
  "$root/tests/data/Framework/layouts.r"
"$build/tools/rescompile/rescompile" -o "$build/ControlLayouts.rsrc" \
  "$root/tests/data/Framework/controls.r"
"$build/tools/rescompile/rescompile" -o "$build/PanesLayouts.rsrc" \
  "$root/tests/data/Framework/Panes/panes.r"
"$build/fuzz/fuzz_seeds" "$build/Brindlemark.rsrc" "$seeds" "$build/FrameworkLayouts.rsrc" \
  "$build/ControlLayouts.rsrc" "$build/Brindlemark.rsrc" "$build/PanesLayouts.rsrc"
mkdir -p "$seeds/ResourceFork" "$seeds/PNG" "$seeds/ResourceSource"
cp "$build/Brindlemark.rsrc" "$seeds/ResourceFork/application"
cp "$root"/tests/data/Drawlib/*.png "$seeds/PNG/"
cp "$root"/resources/*.r "$seeds/ResourceSource/"

run() {
  local name=$1 seconds=$2 root=$3 build=$4 seeds=$5
  local corpus="$root/fuzz/corpus/$name" work="$build/work/$name"
  mkdir -p "$corpus" "$work" "$build/findings/$name" "$build/logs" "$seeds/$name"
  local slow=()
  [[ $name == DrawPath ]] && slow=(env BM_FUZZ_SLOW_MS="${BM_FUZZ_SLOW_MS:-1000}")
  "${slow[@]}" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/findings/$name/" \
    "$work" "$corpus" "$seeds/$name" >"$build/logs/$name.log" 2>&1 || true
  local merged="$build/merged/$name"
  rm -rf "$merged" && mkdir -p "$merged"
  "$build/fuzz/fuzz_$name" -merge=1 "$merged" "$corpus" "$work" >"$build/logs/$name.merge.log" 2>&1
  rm -rf "$corpus" && mv "$merged" "$corpus"
  local log="$build/logs/$name.log" runs speed cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  echo "$name: ${runs:-?} runs, ${speed:-?} per second, $cov, corpus $(ls "$corpus" | wc -l)," \
    "findings $(ls "$build/findings/$name" | wc -l)"
}
export -f run
printf '%s\n' "${targets[@]}" |
  xargs -P "${BM_FUZZ_JOBS:-4}" -I{} bash -c 'run "$@"' _ {} "$seconds" "$root" "$build" "$seeds"
