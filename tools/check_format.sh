#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted with the project's .clang-format;
# prints the files that are not and exits with 1 when there is one. Fix them with
#   clang-format -i FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
    'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
else
  mapfile -t files < <(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
fi
# One clang-format per file, in parallel; each prints the name of a file that is off.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$(nproc)" -n 1 sh -c \
    '[ ! -f "$1" ] || clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh |
  sort)
if [[ ${#bad[@]} -gt 0 ]]; then
  printf 'not formatted with .clang-format: %s\n' "${bad[@]}"
  exit 1
fi
echo "${#files[@]} files formatted with .clang-format"
