#!/usr/bin/env bash
# What Orca says of the browser version, heard as a child with a keyboard
# goes: the title screen, the menu, the first exercise with two presses and a
# wrong answer, F10 with a stray Enter, "Esci" and the box's "Sì". Chromium
# (not headless, its accessibility on) in the screen reader's desktop of
# tests/shells/qt/a11y/orca_session.sh; the site built by scripts/web.sh.
#   tests/shells/web/orca_drive.sh <display number> <folder for the logs>
#   grep 'SPEECH OUTPUT' <folder>/orca-debug.txt     what Orca said
# Not part of the test command, for the same reasons as the desktop's transcript.
set -euo pipefail
cd "$(dirname "$0")/../../.."

if [ "${1:-}" = --inside ]; then
  # Inside the session: the page, then the keys, a pause after each for Orca.
  port=$2 steps=$3
  profile=$(mktemp -d)
  chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$profile" --no-first-run \
    --disable-gpu --disable-features=Translate --window-size=1366,768 --window-position=0,0 \
    "http://127.0.0.1:$port/?seed=7" >/dev/null 2>&1 &
  sleep 10
  while read -r keys pause what; do
    [ "$keys" = - ] || xdotool key $keys
    echo "=== $what" >>"$steps"
    sleep "$pause"
  done <<'KEYS'
- 1 page loaded
Return 4 Enter on Avvio
space 5 Space: the first exercise opens
space 2 Space on Unità
space 2 Space on Unità
Tab 2 Tab
Tab 2 Tab
space 3 Space on Conferma
F10 3 F10
Return 2 Enter, a stray one
End 2 End
Return 3 Enter on Esci
Return 6 Enter in the box
KEYS
  kill %1 2>/dev/null || true
  rm -rf "$profile"
  exit 0
fi

display=${1:?display number}
out=$(realpath -m "${2:?folder for the logs}")
port=${PORT:-8797}
mkdir -p "$out"
node src/shells/web/tools/serve.mjs build-web/site "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
tests/shells/qt/a11y/orca_session.sh "$display" "$out" "$PWD/tests/shells/web/orca_drive.sh" --inside "$port" "$out/steps.txt"
