#!/usr/bin/env bash
# Makes the Debian package from a build folder, in a scratch folder, and checks
# that it declares what an installed Quorina needs and holds every file it
# needs where it looks for it; then runs the packaged program.
# Usage: check_debian_package.sh BUILD_DIR VERSION ID SOUNDS_DIR
set -euo pipefail
build=$1 version=$2 id=$3 sounds=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
deb=("$scratch"/quorina_*.deb)
[ -f "${deb[0]}" ] || { echo "no quorina_*.deb made"; ls "$scratch"; exit 1; }
deb=${deb[0]}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Control fields: name, version, section, architecture and a maintainer with an address.
declare -A fields=(
  [Package]="^quorina$"
  [Version]="^${version//./\\.}$"
  [Section]="^education$"
  [Architecture]="^$(dpkg --print-architecture)$"
  [Maintainer]="^.+ <[^@ ]+@[^@ ]+>$"
  [Description]="."
)
for field in "${!fields[@]}"; do
  value=$(dpkg-deb --field "$deb" "$field")
  [[ $value =~ ${fields[$field]} ]] || fail "$field is '$value'"
done

# Run-time packages: Qt's widgets, X11 platform plugin (in libqt6gui6),
# multimedia and SVG libraries, and the fonts the screens are drawn in.
depends=" $(dpkg-deb --field "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
for package in libqt6widgets6 libqt6gui6 libqt6multimedia6 libqt6svg6 fonts-liberation fonts-dejavu-core; do
  [[ $depends == *" $package "* ]] || fail "Depends lacks $package: $depends"
done

# Files, as dpkg-deb lists them ("./path", a link as "./path -> target").
listing=$(dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
expected=(
  "./usr/bin/quorina -> ../lib/quorina/quorina"
  "./usr/lib/quorina/quorina"
  "./usr/lib/quorina/quorina_suoni.so"
  "./usr/lib/quorina/quorina_voce.so"
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  "./usr/share/doc/quorina/copyright"
)
for sound in "$sounds"/*.wav; do expected+=("./usr/lib/quorina/suoni/$(basename "$sound")"); done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$listing" || fail "missing $path"
done

# The packaged program runs and answers, with no display.
dpkg-deb --extract "$deb" "$scratch/root"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/root/usr/bin/quorina" --version) ||
  fail "the packaged program did not answer --version"
[ "$answer" = "quorina $version" ] || fail "--version answered '$answer'"
grep -qx "Exec=quorina" "$scratch/root/usr/share/applications/$id.desktop" || fail "the desktop entry does not start quorina"

if [ "$failures" -ne 0 ]; then
  dpkg-deb --info "$deb"
  exit 1
fi
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, all checks passed"
