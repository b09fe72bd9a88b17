#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) on the packages that
# packaging/make_debian_package.sh made, installed on this machine (the
# autopkgtest "null" runner, which needs root), then purges the package and
# checks that nothing of it is left.
# Usage: run_autopkgtest.sh OUT_DIR
set -euo pipefail
out=$(realpath "$1")
changes=("$out"/quorina_*.changes)
[ -f "${changes[0]}" ] || { echo "no .changes in $out"; exit 1; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$out/autopkgtest"
# 0 is every test passed; 2 (a test skipped) and 8 (none ran) fail here too.
# QUORINA_XVFB_SERVERNUM, if set, is where the smoke test's display search starts.
environment=()
[ -n "${QUORINA_XVFB_SERVERNUM:-}" ] && environment=(--env="QUORINA_XVFB_SERVERNUM=$QUORINA_XVFB_SERVERNUM")
$sudo autopkgtest "${environment[@]}" --output-dir "$out/autopkgtest" "${changes[0]}" -- null ||
  fail "autopkgtest ended with $?"

if dpkg-query -W -f '${db:Status-Status}' quorina 2>/dev/null | grep -qx installed; then
  installed=$(dpkg -L quorina)
  # shellcheck disable=SC2046
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq $(dpkg-query -W -f '${db:Status-Status} ${Package}\n' \
    quorina quorina-dbgsym 2>/dev/null | awk '$1 == "installed" { print $2 }')
  status=$(dpkg-query -W -f '${db:Status-Status}' quorina 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] || fail "after purge, quorina is $status"
  # Every file and folder of the package is gone, but the folders others share.
  while IFS= read -r path; do
    if [ -z "$path" ] || [ "$path" = /. ]; then continue; fi
    [ -e "$path" ] || [ -L "$path" ] || continue
    [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1 && continue
    fail "purge left $path"
  done <<<"$installed"
else
  fail "autopkgtest left quorina not installed"
fi

[ "$failures" -eq 0 ] || exit 1
echo "autopkgtest passed; purge left nothing of quorina"
