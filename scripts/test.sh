#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorina with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test headless; then makes the
# Debian source and binary packages the distribution's way and reviews them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quorina_install_deps

# ccache, when there is one, keeps what was compiled for the next run.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORINA_SANITIZE=ON -DQUORINA_WERROR=ON \
  "${launcher[@]}"
cmake --build build-test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
(cd build-test && ctest --output-on-failure --timeout 600)

# The core as WebAssembly (no sanitizers there): its tests under node, then
# the model soak natively and under node with the same seed, traces compared
# event by event.
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORINA_WERROR=ON "${launcher[@]}"
cmake --build build-wasm
(cd build-wasm && ctest --output-on-failure --timeout 600)
scripts/soak_native_vs_wasm.sh build-test/tools/monkey_soak build-wasm/tools/monkey_soak.js 20000 7

# The browser version, laid out as scripts/web.sh lays it out from the
# WebAssembly build above, tested in headless Chromium through puppeteer-core
# (pinned by the lock file; it downloads no browser).
scripts/web.sh --build-only --wasm-build build-wasm
(cd tests/shells/web && npm ci --no-audit --no-fund --loglevel=error && npm test)

# The Debian package: dpkg-buildpackage builds the source and binary packages
# in build-deb/ with Debian's flags and runs the test suite there as a
# distribution's build does (without the sanitizers); then lintian and the
# package's checks, its autopkgtest against the installed .deb, and purge.
# None of them sees the sanitized suite's settings.
(
  unset QT_QPA_PLATFORM ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}" packaging/make_debian_package.sh build-deb
  tests/packaging/check_debian_package.sh build-deb .
  tests/packaging/run_autopkgtest.sh build-deb
)
