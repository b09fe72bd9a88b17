#!/usr/bin/env bash
# Checks the Debian packages that packaging/make_debian_package.sh made, the
# way a distribution reviews them: lintian on the source and binary packages
# with no error or warning, the binary package's fields, that it holds every
# file where the program looks for it and no maintainer scripts, a hardened
# program and modules, and no build or source folder named in any installed
# file; then runs the packaged program.
# Usage: check_debian_package.sh OUT_DIR SOURCE_DIR
set -euo pipefail
out=$(realpath "$1") source=$(realpath "$2")
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
deb=$out/quorina_${version}_$arch.deb
changes=$out/quorina_${version}_$arch.changes
for file in "$deb" "$changes" "$out/quorina_$version.dsc"; do
  [ -f "$file" ] || { echo "no $file"; ls "$out"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Control fields: name, version with the Debian revision, section,
# architecture, and one maintainer with an address (a comma would make two).
declare -A fields=(
  [Package]="^quorina$"
  [Version]="^${upstream//./\\.}-[0-9]+$"
  [Section]="^education$"
  [Architecture]="^$arch$"
  [Maintainer]="^[^,<>]+ <[^@ ]+@[^@ ]+>$"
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

# No maintainer scripts: nothing runs as root on install, and purge leaves nothing.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control archive holds: $control"

# Files, as dpkg-deb lists them ("./path", a link as "./path -> target").
listing=$(dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
# The program's id names its desktop entry, metainfo and icon.
id=$(sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p' <<<"$listing")
[ -n "$id" ] || fail "no desktop entry"
expected=(
  "./usr/bin/quorina -> ../lib/quorina/quorina"
  "./usr/lib/quorina/quorina"
  "./usr/lib/quorina/moduli/quorina_suoni.so"
  "./usr/lib/quorina/moduli/quorina_voce.so"
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  "./usr/share/doc/quorina/copyright"
  "./usr/share/doc/quorina/changelog.gz"
  "./usr/share/doc/quorina/changelog.Debian.gz"
  "./usr/share/man/man1/quorina.1.gz"
  "./usr/share/man/it/man1/quorina.1.gz"
)
for sound in "$source"/suoni/*.wav; do expected+=("./usr/share/quorina/suoni/$(basename "$sound")"); done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$listing" || fail "missing $path"
done

dpkg-deb --extract "$deb" "$scratch/root"

# Lintian as a distribution runs it, on the .changes and so on what it lists
# (the .dsc, the source, the .deb and its debug symbols); any error or
# warning fails.
if ! lintian --pedantic --info --display-info --fail-on error,warning "$changes" >"$scratch/lintian.log" 2>&1; then
  fail "lintian:"
  cat "$scratch/lintian.log"
fi

# Hardened: relocations resolved at start (BIND_NOW) and a stack protector, in
# the program and in every module. Each grep reads all its input: one that
# stopped at the first match (-q) would leave the writer to die of SIGPIPE,
# and under pipefail a match would count as none.
while IFS= read -r elf; do
  readelf -h "$elf" >/dev/null 2>&1 || continue # not a program or library
  name=${elf#"$scratch/root"}
  readelf -d "$elf" | grep -E 'BIND_NOW|FLAGS_1.*NOW' >/dev/null || fail "$name is not linked with BIND_NOW"
  readelf -lW "$elf" | grep 'GNU_RELRO' >/dev/null || fail "$name has no RELRO segment"
  nm -D "$elf" | grep ' __stack_chk_fail' >/dev/null || fail "$name has no stack protector"
done < <(find "$scratch/root" -type f)
[ "$(readelf -h "$scratch/root/usr/lib/quorina/quorina" | awk '/Type:/ { print $2 }')" = DYN ] ||
  fail "the program is not position-independent"

# No installed file names the build or the source folder: the program must
# not load anything from there, and the package must not depend on where it
# was made.
while IFS= read -r file; do
  for folder in "$out" "$source"; do
    if strings -a "$file" | grep -F -- "$folder" >/dev/null; then fail "${file#"$scratch/root"} names $folder"; fi
  done
done < <(find "$scratch/root" -type f)

# The packaged program runs and answers, with no display, and refuses an
# unknown argument with the usage.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/root/usr/bin/quorina" --version) ||
  fail "the packaged program did not answer --version"
[ "$answer" = "quorina $upstream" ] || fail "--version answered '$answer'"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/root/usr/bin/quorina" --bogus 2>"$scratch/bogus.err" ||
  status=$?
[ "$status" -eq 2 ] && grep -q '^Uso: quorina' "$scratch/bogus.err" ||
  fail "--bogus without a display ended with $status: $(cat "$scratch/bogus.err")"
grep -qx "Exec=quorina" "$scratch/root/usr/share/applications/$id.desktop" || fail "the desktop entry does not start quorina"

# The manual pages read as pages, with the options the program has.
for page in man1 it/man1; do
  text=$(MANWIDTH=80 man -l "$scratch/root/usr/share/man/$page/quorina.1.gz" 2>&1) || fail "man $page: $text"
  grep -q -- '--version' <<<"$text" || fail "man $page lists no --version: $text"
done

if [ "$failures" -ne 0 ]; then
  dpkg-deb --info "$deb"
  exit 1
fi
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, all checks passed"
