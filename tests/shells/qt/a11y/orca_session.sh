#!/usr/bin/env bash
# A desktop with a screen reader, to hear what Orca says of Quorina: Xvfb on
# the display given, openbox, a private D-Bus session with the AT-SPI bus, a
# speech server of its own (espeak-ng, sound to nowhere, every sentence in its
# log) and Orca writing what it speaks to its debug file. Then the command.
#   orca_session.sh <display number> <folder for the logs> <command...>
# In the command, SPEECHD_ADDRESS names the speech server (quorina --voce uses
# it too). Afterwards:
#   grep 'SPEECH OUTPUT' <folder>/orca-debug.txt        what Orca said
#   grep -h 'text' <folder>/speechd/*.log               what the server was given
# Not part of the test command: Orca takes a while to start and its timing
# varies; the lean check of the same path is screen_reader_hears.
set -euo pipefail

if [ -z "${QUORINA_ORCA_INSIDE:-}" ]; then
  export QUORINA_ORCA_INSIDE=1
  exec dbus-run-session -- "$0" "$@"
fi

display=$1
out=$(realpath -m "$2")
shift 2
mkdir -p "$out/home/.config" "$out/run" "$out/speechd/modules"
chmod 700 "$out/run"
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_RUNTIME_DIR=$out/run
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

Xvfb ":$display" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

# espeak-ng with its voices, sound through libao's null driver: no sound card needed.
cat >"$out/speechd/speechd.conf" <<'EOF'
LogLevel 5
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "it"
EOF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$out/speechd/modules/"
echo "default_driver=null" >"$HOME/.libao"
socket=$out/speechd/speechd.sock
speech-dispatcher --run-single --config-dir "$out/speechd" --log-dir "$out/speechd" \
  --communication-method unix_socket --socket-path "$socket" --timeout 0 >/dev/null 2>&1 &
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
export SPEECHD_ADDRESS=unix_socket:$socket

# QUORINA_NO_ORCA=1 leaves Orca out, to hear quorina --voce alone in the server's log.
if [ -z "${QUORINA_NO_ORCA:-}" ]; then
  orca --replace --debug-file="$out/orca-debug.txt" >/dev/null 2>&1 &
  sleep 5  # Orca is ready once it has found the desktop
fi
"$@"
