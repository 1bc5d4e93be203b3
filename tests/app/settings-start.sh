#!/usr/bin/env bash
# A bad settings file stops the start: status 1 and one line on the error output naming what is wrong.
#   settings-start.sh HOOFNOTE_BINARY
set -uo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
failed=0
check() { # JSON EXPECTED-LINE
  printf '%s' "$1" >"$work/settings.json"
  QT_QPA_PLATFORM=offscreen "$app" --settings "$work/settings.json" >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  if [ $status -ne 1 ] || [ "$(cat "$work/err")" != "$2" ]; then
    echo "for $1: status $status, error output:"
    cat "$work/err"
    echo "expected status 1 and: $2"
    failed=1
  fi
}
check '{"edition": "betting", "apiVersion": 6}' 'settings: "dataRoot" is missing'
check '{"edition": "betting", "edition": "betting"}' 'settings: "edition" is given twice'
check '{"apiKey": 7}' 'settings: "apiKey" must be a string'
check '{"edition": ' 'settings: the file is not a JSON object'
exit $failed
