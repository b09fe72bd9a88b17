#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorina and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quorina_install_deps

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORINA_BUILD_TESTS=OFF -DQUORINA_BUILD_BENCH=OFF
cmake --build build-release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Quorina on a virtual one (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./build-release/quorina
fi
exec ./build-release/quorina
