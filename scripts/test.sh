#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorina with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test headless; then makes the
# Debian package from a release build and reviews it.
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

# The package is checked as it ships: a hardened release build without the
# sanitizers, of what the package holds only (no tests, no tools).
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORINA_WERROR=ON -DQUORINA_BUILD_BENCH=OFF \
  "${launcher[@]}"
cmake --build build-package --target quorina_package_files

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
(cd build-package && ctest -L package --output-on-failure --timeout 600)

# The browser version, built as scripts/web.sh builds it, tested in headless
# Chromium through puppeteer-core (pinned by the lock file; it downloads no browser).
scripts/web.sh --build-only
(cd tests/shells/web && npm ci --no-audit --no-fund --loglevel=error && npm test)
