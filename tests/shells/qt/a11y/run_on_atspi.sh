#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private D-Bus session with the
# AT-SPI bus, and an X server (Xvfb) on a free display.
#   run_on_atspi.sh <command> [arguments...]
set -euo pipefail

if [ -z "${QUORINA_ATSPI_INSIDE:-}" ]; then
  export QUORINA_ATSPI_INSIDE=1
  exec dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$runtime/display")
export DISPLAY
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
