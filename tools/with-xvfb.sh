#!/usr/bin/env bash
# Runs a command under a virtual X server of its own: 24 bits deep, 1280 by 1024. The server
# picks a free display number itself and reports it, so parallel tests never race for one.
#     with-xvfb.sh COMMAND [ARG...]
set -euo pipefail
# The server writes its display number to a file of the temporary folder the caller names
# (TMPDIR), kept only until the number is read.
numberfile=$(mktemp -t bm-xvfb-display.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
server=$!
# A server asked to end just after it started can miss the request and wait for clients for
# good: it is asked again, and after five seconds made to end.
stop_server() {
  for _ in $(seq 100); do
    kill "$server" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$numberfile"
}
trap stop_server EXIT
for _ in $(seq 200); do
  [[ -s "$numberfile" ]] && break
  if ! kill -0 "$server" 2>/dev/null; then echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; fi
  sleep 0.05
done
number=$(tr -d '[:space:]' <"$numberfile")
rm -f "$numberfile"
[[ -n "$number" ]] || { echo "with-xvfb.sh: Xvfb gave no display" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# No accessibility bus: the tests need none, and it would outlive them.
# The toolkit's settings (the file chooser's among them) stay in memory, not in the user's.
NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory DISPLAY=":$number" "$@"
