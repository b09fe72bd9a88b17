#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorina
# need, and only those that are missing. Sourced by run.sh and test.sh.
set -euo pipefail

QUORINA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
  qt6-speech-dev qt6-declarative-dev  # Debian 12 leaves out what the TextToSpeech CMake files need
  # the voice of quorina --voce, and the speech server its test starts
  qt6-speech-speechd-plugin speech-dispatcher
  libgtest-dev
  emscripten nodejs  # the core built as WebAssembly and tested under node
  desktop-file-utils appstream  # the test command validates the desktop entry and metainfo
  lintian man-db                # ... and reviews the Debian package and its manual pages
  fonts-liberation xvfb xauth
  # a screen reader's view over the AT-SPI bus, in a D-Bus session of the test's own
  dbus at-spi2-core python3-pyatspi xdotool
  # the Debian package made and tested the distribution's way (debian/)
  debhelper autopkgtest fonts-dejavu-core x11-apps
  # the browser version: the core through emscripten, the fonts as woff2, and
  # its tests in headless Chromium driven from node (npm for the pinned driver)
  emscripten woff2 python3-fonttools chromium nodejs
)

quorina_missing_packages() {
  local missing=()
  for package in "${QUORINA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  echo "${missing[@]}"
}

quorina_install_deps() {
  local missing
  missing=$(quorina_missing_packages)
  # npm comes with some builds of node (NodeSource's), as a package of its own with Debian's.
  command -v npm >/dev/null || missing="$missing npm"
  missing="${missing# }"
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
