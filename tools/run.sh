#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBM_TESTS=OFF -DBM_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)"
if [[ -x "$build/bin/brindlemark" ]]; then
  exec "$build/bin/brindlemark" "$@"
fi
echo "Brindlemark's application shell is not built yet: the libraries and their tests are all there is so far."
